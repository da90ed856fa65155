/*
 * Relative paths inside the workspace, each appended to AppDir, which ends with '/'; for that
 * reason no entry starts with a slash. Entries under o3d/ are what pages and the viewer load,
 * data/ holds sources, templates and tool scratch files, and settings/ holds the settings file and
 * the marker whose presence makes ChooseWorkspace pick the documents workspace.
 */
#pragma once
// The workspace folder's layout: paths relative to AppDir (folders end with '/').
#include <QLatin1StringView>

namespace zorb3d::layout {

inline constexpr QLatin1StringView kSceneFolder{"o3d/"};
inline constexpr QLatin1StringView kAssetsFolder{"o3d/assets/"};
inline constexpr QLatin1StringView kShadersFolder{"o3d/shaders/"};
inline constexpr QLatin1StringView kRuntimeFolder{"o3d/o3djs/"};
inline constexpr QLatin1StringView kScenePage{"o3d/temp.html"};
inline constexpr QLatin1StringView kStartPage{"o3d/zb.html"};
inline constexpr QLatin1StringView kDefaultTexture{"o3d/assets/zorbtex.jpg"};

inline constexpr QLatin1StringView kDefaultTemplate{"data/o3dbl"};
inline constexpr QLatin1StringView kStartPageSource{"data/zb"};
inline constexpr QLatin1StringView kDefaultTextureSource{"data/zbt"};
inline constexpr QLatin1StringView kCompletionList{"data/jsacl"};
// In the local layout SetToolPaths appends this to ProgramDir instead of AppDir.
inline constexpr QLatin1StringView kBaseScenesFolder{"data/cbsl/"};
inline constexpr QLatin1StringView kBackupFolder{"data/backup/"};
inline constexpr QLatin1StringView kMinifyOutput{"data/jsmm"};
inline constexpr QLatin1StringView kMinifyInput{"data/jsmi-XXXXXX"};      // a page's script, under a unique name
inline constexpr QLatin1StringView kMinifyLog{"data/backup/minify.log"};  // no backup ends in .log

inline constexpr QLatin1StringView kSettingsFile{"settings/zgsf"};
inline constexpr QLatin1StringView kInstalledMarker{"settings/acs"};

}  // namespace zorb3d::layout
