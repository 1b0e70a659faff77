// Reading the music commands and finding media files, for every platform's devices alike.
#include "frontends/common/media_device.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "save/file_io.h"
#include "state/shipped_data.h"

namespace mirandel {

namespace {

// Command words and shipped file names are plain ASCII; folding only A-Z keeps the result the same
// whatever locale the process runs in.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), lowerAscii);
    return s;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// Views into s, so that a path spanning several words can be cut back out with its blanks intact.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// True when the words are exactly the expected ones, ignoring case.
bool matches(const std::vector<std::string_view>& w, std::initializer_list<std::string_view> expected) {
    return w.size() == expected.size() && std::equal(w.begin(), w.end(), expected.begin(), equalsNoCase);
}

}  // namespace

MusicCommand parseMusicCommand(std::string_view command) {
    using Verb = MusicCommand::Verb;
    const std::vector<std::string_view> w = words(command);
    if (w.empty()) return {};

    if (equalsNoCase(w.front(), "open")) {
        // The path is not quoted and may hold blanks: it is everything between "open " and " alias bgm".
        if (w.size() < 4 || !equalsNoCase(w[w.size() - 2], "alias") || !equalsNoCase(w.back(), "bgm"))
            return {};
        const char* first = w[1].data();
        const char* last = w[w.size() - 3].data() + w[w.size() - 3].size();
        return {Verb::Open, std::string(first, static_cast<std::size_t>(last - first))};
    }
    if (matches(w, {"play", "bgm", "notify"}) || matches(w, {"play", "bgm"})) return {Verb::Play, {}};
    if (matches(w, {"status", "bgm", "mode"})) return {Verb::Status, {}};
    if (matches(w, {"seek", "bgm", "to", "start"})) return {Verb::Seek, {}};
    if (matches(w, {"stop", "bgm"})) return {Verb::Stop, {}};
    if (matches(w, {"close", "bgm"})) return {Verb::Close, {}};
    return {};
}

namespace {

// The folders searched for another spelling of a missing file, with the regular files they held, so that a
// game asking every month for a tune its folder lacks does not read the folder every month. Adding, removing
// or renaming a file changes a folder's modification time, and a listing is read again whenever that time
// differs; a folder changed within the last two seconds is read every time, since a change within the
// file system's clock tick would not move the time. Shared by the game's thread and the sound's.
struct Listing {
    std::filesystem::file_time_type changed;
    std::vector<std::pair<std::string, std::string>> files;  // lower-case name, path
};
std::mutex listingsMutex;
std::map<std::string, Listing> listings;

std::string findOtherSpelling(const std::filesystem::path& dir, const std::string& lowerName) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The paths found are spelled from the folder as asked for; a relative folder is also told apart by the
    // working directory it lies in.
    const std::string key = fs::absolute(dir, ec).string() + '\n' + dir.string();
    const fs::file_time_type changed = fs::last_write_time(dir, ec);
    if (ec) return {};
    std::lock_guard lock(listingsMutex);
    auto it = listings.find(key);
    if (it == listings.end() || it->second.changed != changed ||
        fs::file_time_type::clock::now() - changed < std::chrono::seconds(2)) {
        Listing listing{changed, {}};
        for (fs::directory_iterator entry(dir, ec), end; !ec && entry != end; entry.increment(ec))
            if (entry->is_regular_file(ec))
                listing.files.emplace_back(lower(entry->path().filename().string()), entry->path().string());
        if (ec) return {};
        it = listings.insert_or_assign(key, std::move(listing)).first;
    }
    for (const auto& [name, path] : it->second.files)
        if (name == lowerName && fs::is_regular_file(path, ec)) return path;
    return {};
}

}  // namespace

std::string findMediaFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
    // Media files come from a case-insensitive file system; accept any spelling of the file name.
    const fs::path wanted(p);
    return findOtherSpelling(wanted.has_parent_path() ? wanted.parent_path() : fs::path("."),
                             lower(wanted.filename().string()));
}

std::string findMediaFileOrShipped(const std::string& path) {
    std::string found = findMediaFile(path);
    if (!found.empty()) return found;
    const std::filesystem::path shipped = shippedDataDir();
    if (shipped.empty()) return {};
    std::string name = path;
    std::replace(name.begin(), name.end(), '\\', '/');
    return findMediaFile((shipped / "media" / std::filesystem::path(name).filename()).string());
}

std::optional<EffectFileReader::Seen> EffectFileReader::look(const std::string& path) {
    std::error_code ec;
    Seen seen;
    seen.size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    seen.changed = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return seen;
}

std::optional<std::string> EffectFileReader::read(const std::string& path) {
    const std::optional<Seen> now = look(path);
    if (!now) return std::nullopt;
    if (auto it = failed_.find(path); it != failed_.end()) {
        if (it->second == *now) return std::nullopt;
        failed_.erase(it);
    }
    ++reads_;
    FileBytes file = readSmallFile(path, kMaxDataFileBytes);
    if (file.error != ReadError::kNone) {
        failed_[path] = *now;
        return std::nullopt;
    }
    return std::move(file.bytes);
}

void EffectFileReader::markFailed(const std::string& path) {
    if (const std::optional<Seen> now = look(path)) failed_[path] = *now;
}

}  // namespace mirandel
