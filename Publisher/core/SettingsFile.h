#pragma once
// The general settings file settings/zgsf: 45 lines, CR LF, one value a line.
#include "PublisherState.h"

namespace zorb3d {

class StatusChannels;

QString GeneralSettingsPath(const WorkspacePaths& paths);

// Reads the file into settings and options. Returns false (after an error box) when the file
// cannot be opened; values then keep what they held. Throws Error when a number is malformed;
// the values read before it keep their new values.
bool LoadGeneralSettings(const QString& path, GeneralSettings& settings, ConverterOptions& options,
                         StatusChannels& status);

// Writes the file, replacing the previous one only once the new one is complete.
// Returns false (after an error box) when it cannot be written, or when a text value holds a line
// break (the file is then left as it was).
bool SaveGeneralSettings(const QString& path, const GeneralSettings& settings, const ConverterOptions& options,
                         StatusChannels& status);

// A text value is one line of the file: it may not hold a line break.
bool SettingsTextAllowed(const QString& text);
// For the places where a text value is chosen: false, after an error box, when it holds a line break.
bool CheckSettingsText(const QString& text, StatusChannels& status);

// The file's content as written by SaveGeneralSettings.
QByteArray FormatGeneralSettings(const GeneralSettings& settings, const ConverterOptions& options);

}  // namespace zorb3d
