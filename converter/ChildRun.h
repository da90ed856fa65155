#pragma once
// Runs a piece of work in a forked copy of this process, so that a crash there (a signal raised
// inside a library) ends the copy and not the caller.
#include <functional>

namespace o3dconverter {

// True when the work returned or threw in the copy; false when the copy ended any other way (a
// signal such as SIGSEGV, SIGBUS, SIGABRT, SIGFPE or SIGILL, or an exit of its own). The copy
// writes nothing to standard output or error, dumps no core and dies with the caller. Throws
// ConversionError when no copy can be made.
bool endsNormallyInChild(const std::function<void()>& work);

}  // namespace o3dconverter
