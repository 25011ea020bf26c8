// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/Settings.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>

#include "files/DurableReplace.h"
#include "app/GameFolders.h"
#include "files/RegularFile.h"

namespace app {

namespace {

// Far more than the game writes. A larger file is read for this much of
// its lines and never written over: writing back what was read would lose
// the rest of it.
constexpr std::size_t MaxSettingsBytes = 1 << 20;

// The result is a view into the caller's text and must not outlive it; text of blanks alone gives
// an empty view.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Cuts at the first line break, so that a value cannot add a second line to the file: "a\nb=1"
// becomes "a".
std::string oneLine(std::string_view value) {
    const auto end = value.find_first_of("\r\n");
    return std::string(trim(value.substr(0, end)));
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::filesystem::path Settings::defaultPath() {
    const std::filesystem::path base = xdgBaseFolder("XDG_CONFIG_HOME", ".config");
    // An empty base stays empty instead of becoming a relative path; save() refuses an empty path.
    return base.empty() ? base : base / "nightdropper" / "settings.ini";
}

// Keeps each line's text beside the key and value parsed from it, so that save() can write
// comments, blank lines and untouched entries back. A missing or unreadable file gives settings
// without lines, but with the path set.
Settings Settings::load(const std::filesystem::path& file) {
    Settings settings;
    settings.path_ = file;
    std::optional<std::string> text;
    try {
        // One byte more than is read tells a file that is too large.
        text = files::readFile(file.string(), MaxSettingsBytes + 1);
    } catch (const std::exception&) {
        text.reset();
        // There, but not readable: a file all the same.
        std::error_code ec;
        // The error_code form reports a failed check as false instead of throwing out of the
        // handler.
        settings.fileExisted_ = std::filesystem::exists(file, ec);
    }
    if (!text) return settings;
    settings.fileExisted_ = true;
    if (text->size() > MaxSettingsBytes) {
        // Only whole lines count: the one at the cut is left out.
        text->resize(MaxSettingsBytes);
        // Cuts just after the last newline, so "a=1\nb=2" keeps "a=1\n"; without a newline nothing
        // is kept.
        text->resize(text->rfind('\n') == std::string::npos ? 0 : text->rfind('\n') + 1);
        settings.keepFile_ = true;
        std::fprintf(stderr,
                     "Nightdropper: %s is larger than 1 MiB; its first 1 MiB is read and the file is never "
                     "written, so this run's settings are kept in memory only\n",
                     file.c_str());
    }
    std::string_view rest = *text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view raw = rest.substr(0, end);
        // A newline at the very end adds no empty line: "a=1\n" gives one line, so loading and
        // saving again does not make the file grow.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        Line line{std::string(raw), {}, {}};
        const std::string_view body = trim(raw);
        // The first equals sign splits the line, so "a=b=c" gives key "a" and value "b=c".
        const auto eq = body.find('=');
        if (!body.empty() && body.front() != '#' && body.front() != ';' && eq != std::string_view::npos) {
            const std::string_view key = trim(body.substr(0, eq));
            // A key read twice: the last one counts, as it would for anyone reading the file.
            if (!key.empty()) {
                // The earlier line loses its key but keeps its text: it is still written back,
                // while find() meets only the later one. This leaves at most one line per key,
                // which set() relies on to change the one that counts.
                if (Line* earlier = settings.find(key)) *earlier = Line{earlier->text, {}, {}};
                line.key = std::string(key);
                line.value = std::string(trim(body.substr(eq + 1)));
            }
        }
        settings.lines_.push_back(std::move(line));
    }
    return settings;
}

// Keys match by exact case, and lines without a key are passed over. The pointer holds only until
// lines_ grows.
Settings::Line* Settings::find(std::string_view key) {
    for (auto& line : lines_)
        if (!line.key.empty() && line.key == key) return &line;
    return nullptr;
}

const Settings::Line* Settings::find(std::string_view key) const {
    return const_cast<Settings*>(this)->find(key);
}

std::optional<std::string> Settings::get(std::string_view key) const {
    if (const Line* line = find(key)) return line->value;
    return std::nullopt;
}

// A value outside min to max gives the fallback and is not clamped: with 0 to 10, "11" gives the
// fallback, not 10.
int Settings::getInt(std::string_view key, int fallback, int min, int max) const {
    const auto value = get(key);
    if (!value || value->empty()) return fallback;
    int n = 0;
    const char* first = value->data();
    const char* last = first + value->size();
    const auto [end, ec] = std::from_chars(first, last, n);
    // The whole value must be a number, so "12x" fails on the leftover "x"; one too large for an
    // int fails through ec.
    if (ec != std::errc() || end != last || n < min || n > max) return fallback;
    return n;
}

// Case does not matter; an empty value or an unknown word gives the fallback.
bool Settings::getBool(std::string_view key, bool fallback) const {
    const auto value = get(key);
    if (!value) return fallback;
    const std::string v = lower(*value);
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return false;
    return fallback;
}

void Settings::set(std::string_view key, std::string_view value) {
    const std::string k = oneLine(key);
    // A key holding an equals sign would be split elsewhere when read back: "a=b" set to 1 would
    // load as "a" with the value "b=1".
    if (k.empty() || k.find('=') != std::string::npos) return;
    if (Line* line = find(k)) {
        line->value = oneLine(value);
        // Empty text tells save() to build the line anew from key and value.
        line->text.clear();
        return;
    }
    lines_.push_back(Line{{}, k, oneLine(value)});
}

void Settings::setInt(std::string_view key, int value) { set(key, std::to_string(value)); }

void Settings::setBool(std::string_view key, bool value) { set(key, value ? "1" : "0"); }

bool Settings::save() const {
    if (path_.empty() || keepFile_) return false;
    std::string text;
    for (const auto& line : lines_) {
        // Lines without a key and entries not set since loading go out as read: "volume = 7" keeps
        // its spaces, but becomes "volume=8" once set to 8.
        text += line.key.empty() || !line.text.empty() ? line.text : line.key + "=" + line.value;
        text += '\n';
    }
    try {
        // The folder must exist before the replacement is written; a true result from
        // makePrivateFolders counts as failure.
        const auto folder = path_.parent_path();
        // Made private to the player, as the base-directory rules ask.
        if (!folder.empty() && makePrivateFolders(folder)) return false;
        files::replaceFileAtomically(path_.string(), text, "settings.ini.tmp-");
        return true;
    } catch (const std::exception&) {
        // A failed write reaches the caller only as false, never as an exception of this kind.
        return false;
    }
}

}  // namespace app
