// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A fresh, empty folder of its own under the system's temporary folder,
// removed with everything in it when the test is done. Every test process
// gets a folder nobody else has, so tests that run side by side (CTest runs
// each case in a process of its own) never see each other's files.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {

class TempFolder {
public:
    // Under parent when given, else the system's temporary folder.
    explicit TempFolder(const std::string& prefix = "nd", const std::filesystem::path& parent = {}) {
        const auto under = parent.empty() ? std::filesystem::temp_directory_path() : parent;
        std::string pattern = (under / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
