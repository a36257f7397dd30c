#pragma once
// Resources loaded by path from the content folder's "resources" directory, as the game names
// them: "CameraSystem/6DNoise" finds "CameraSystem/6DNoise.json" (the extension may be left out).
// Paths are relative and must stay inside that folder; anything else is refused.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EngineError.h"

namespace Engine {

/// A resource path that is empty, absolute or climbs out of the resources folder.
class ResourcePathError : public EngineError {
public:
    using EngineError::EngineError;
};
/// No file exists for a resource path, or a resource file cannot be read or parsed.
class FileNotFoundError : public EngineError {
public:
    using EngineError::EngineError;
};

class Resources {
public:
    /// The content folder (level files, resources). Built in; SetContentRoot overrides it.
    static const std::filesystem::path& ContentRoot();
    /// Overrides the content folder at run time (the --content option, tests). Empty: built-in.
    static void SetContentRoot(const std::filesystem::path& root);
    /// `<content>/resources`.
    static std::filesystem::path ResourcesRoot();

    /// The file behind a resource path: the exact file if it exists, else the file in the same
    /// folder whose name without extension matches (first in name order). Throws
    /// ResourcePathError for a path that would leave the folder, in writing or through a link
    /// out of the content folder; FileNotFoundError when absent (or not a regular file).
    static std::filesystem::path Resolve(std::string_view path);
    /// True when the real path of `file` (links followed) lies inside the real `folder`.
    static bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder);
    /// True when Resolve would find a file.
    static bool Exists(std::string_view path);
    static std::string LoadText(std::string_view path);
    /// Parsed JSON; a file that does not parse throws FileNotFoundError naming the file.
    static nlohmann::json LoadJson(std::string_view path);
    /// The resource paths (without extension, '/'-separated) of every file in a folder of the
    /// resources and its subfolders, sorted. The folder is checked as Resolve checks paths, and
    /// links that lead out of the resources folder are left out. A missing folder lists nothing.
    static std::vector<std::string> List(std::string_view folder);

private:
    static std::filesystem::path CheckedRelative(std::string_view path);
    /// Resolve without the real-path check.
    static std::filesystem::path Find(std::string_view path);
};

}  // namespace Engine
