#pragma once
// Saves serialisable objects (anything nlohmann::json can convert) as files in the persistent
// data folder, named "<fileName>.save".
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/StaticRegistry.h"
#include "platform/FileRotation.h"
#include "platform/JsonDuplicateKey.h"
#include "platform/Types.h"

namespace Orvane::Maplewick {

struct SerializableVec3 {
    float x = 0, y = 0, z = 0;
    SerializableVec3() = default;
    explicit SerializableVec3(Engine::Vec3 v) : x(v.x), y(v.y), z(v.z) {}
    Engine::Vec3 ToVector() const { return {x, y, z}; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(SerializableVec3, x, y, z)
};

class SavingManager {
public:
    /// The folder files go to (defaults to the folder of the preference file, else the working folder).
    static void SetDataDirectory(std::string dir) { _dir = std::move(dir); }
    static std::string GetFilePath(const std::string& fileName);

    /// Writes the object through a temp file and a rename, so a process killed mid-write
    /// keeps the earlier file; a failure is passed on (std::runtime_error) after the file is
    /// closed.
    template <class T>
    static void SaveFile(const std::string& fileName, const T& state) {
        const std::string text = nlohmann::json(state).dump();
        const bool ok = Engine::FileRotation::WriteWhole(GetFilePath(fileName), [&](const std::string& tmp) {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            if (out) out << text;
            bool written = static_cast<bool>(out);
            out.close();
            return written && !out.fail();
        });
        if (!ok) throw std::runtime_error("Cannot write " + GetFilePath(fileName));
    }

    /// The stored object, or nothing when there is no file. A file that cannot be read as a T
    /// is a failure passed on to the caller.
    template <class T>
    static std::optional<T> LoadFile(const std::string& fileName) {
        std::string path = GetFilePath(fileName);
        if (!std::filesystem::exists(path)) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        const bool readOk = !in.bad();
        in.close();
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (!readOk || j.is_discarded()) throw std::runtime_error("Cannot read " + path);
        if (auto dup = Engine::JsonDuplicateKey::Find(text))
            throw std::runtime_error("Cannot read " + path + ": \"" + *dup + "\": duplicate key");
        return j.get<T>();
    }

private:
    static inline std::string _dir;
    static inline const bool _registered = CoreFramework::StaticRegistry::Register(
        "SavingManager::_dir", CoreFramework::StaticScope::Process, [] { _dir.clear(); });
};

}  // namespace Orvane::Maplewick
