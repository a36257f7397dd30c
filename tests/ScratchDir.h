#pragma once
// A fresh folder under the system temp folder for one test, removed when it goes out of scope.
// ctest runs tests in parallel processes (and CI runs two builds), so the name carries the
// process id, the test's name and a per-process counter: no two live tests can share one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace Testing {

class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "maplewick") {
        static std::atomic<int> counter{0};
        std::string name = prefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
            name += "_";
            for (char c : std::string(info->name())) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return path_ / p; }

private:
    std::filesystem::path path_;
};

}  // namespace Testing
