/*
 * Works out the path anew on each call, so a folder set later applies to the next save or load.
 */
#include "core/SavingManager.h"

#include "platform/PreferenceStore.h"

namespace Orvane::Maplewick {

std::string SavingManager::GetFilePath(const std::string& fileName) {
    std::filesystem::path dir = _dir;
    if (dir.empty() && !Engine::PreferenceStore::FilePath().empty())
        dir = std::filesystem::path(Engine::PreferenceStore::FilePath()).parent_path();
    return (dir / (fileName + ".save")).string();
}

}  // namespace Orvane::Maplewick
