// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The player's choices between two runs of the game (sound, window mode, …):
// $XDG_CONFIG_HOME/nightdropper/settings.ini, or ~/.config/nightdropper/
// when XDG_CONFIG_HOME is unset. The file is plain "key=value" lines. Lines
// this version does not know, and comments, are kept as they stand when the
// file is written again. A missing or unreadable file is never an error: the
// game starts on its defaults, and a value that does not read is ignored.
// A file larger than 1 MiB is read for the whole lines of its first 1 MiB
// and never written over (the reason is said on standard error when it is
// read). A settings.ini that is a symbolic link stays one: the file it
// stands for is what a save replaces.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Settings {
public:
    // Settings kept in memory only: save() writes nothing.
    Settings() = default;

    // Where the player's settings file lives; empty when neither
    // XDG_CONFIG_HOME nor HOME says (then nothing is kept).
    static std::filesystem::path defaultPath();
    // Reads the file; never throws. A missing, unreadable or damaged file
    // gives the defaults, and saving writes it anew at that place.
    static Settings load(const std::filesystem::path& file);

    const std::filesystem::path& path() const { return path_; }
    // A settings file was there when they were read (an empty or an
    // unreadable one too).
    bool fileExisted() const { return fileExisted_; }

    std::optional<std::string> get(std::string_view key) const;
    // The value as a whole decimal number in [min, max]; fallback otherwise.
    int getInt(std::string_view key, int fallback, int min, int max) const;
    // "1", "true", "yes", "on" and "0", "false", "no", "off"; fallback otherwise.
    bool getBool(std::string_view key, bool fallback) const;

    // Keys are single words; a value is kept on one line (a line break
    // in it is cut off there).
    void set(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);

    // Writes the file the durable way (a new file, flushed, then renamed
    // over the old one), making its folder (0700) when needed. Never
    // throws; false when nothing could be written, the settings have no
    // file, or the file was too large to be written over.
    bool save() const;

private:
    struct Line {
        std::string text;   // the line as read; empty once its value is set anew
        std::string key;    // empty for lines that are no setting
        std::string value;
    };
    Line* find(std::string_view key);
    const Line* find(std::string_view key) const;

    std::filesystem::path path_;
    std::vector<Line> lines_;
    bool keepFile_ = false;  // the file was read in part: never written over
    bool fileExisted_ = false;
};

}  // namespace app
