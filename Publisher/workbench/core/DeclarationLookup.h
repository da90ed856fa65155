#pragma once
// Go To Declaration looks a name up in the declarations of the last structure parse.
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

namespace zorb3d {

// The 0-based line and column of the first declaration named exactly `name`; nothing when none is.
using DeclarationLookup = std::function<std::optional<QPair<int, int>>(const QString& name)>;

// A lookup over a list whose items have `Line`, `Column` and `Name` (0-based), searched in order.
// The list is read when the lookup runs, so it may change in between; it must outlive the lookup.
template <typename List>
DeclarationLookup FirstDeclarationIn(const List& list) {
  return [&list](const QString& name) -> std::optional<QPair<int, int>> {
    for (const auto& declaration : list) {
      if (declaration.Name == name) return QPair<int, int>(int(declaration.Line), int(declaration.Column));
    }
    return std::nullopt;
  };
}

}  // namespace zorb3d
