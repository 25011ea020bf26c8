// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A fresh, empty working directory for the life of a test: the game reads
// and writes its high-score file in the working directory.

#include <gtest/gtest.h>

#include "../support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace scoretest {

class ScratchDirectory {
public:
    // Under parent when given, else the system's temporary folder.
    explicit ScratchDirectory(const std::filesystem::path& parent = {})
        : previous_(std::filesystem::current_path()), folder_("nd-score", parent) {
        std::filesystem::current_path(folder_.path());
    }
    ~ScratchDirectory() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }

private:
    std::filesystem::path previous_;
    testsupport::TempFolder folder_;
};

inline void writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool exists(const std::string& name) { return std::filesystem::exists(name); }

}  // namespace scoretest
