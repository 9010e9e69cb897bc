// LockFileForm.cpp - the holder a lock file names, written and read back.
#include "mapping/LockFileForm.h"

#include "platform/AsciiText.h"
#include "platform/File.h"

#include <charconv>

namespace mapfile {
namespace {

// A lock file is a few short lines; a bigger one is not one of ours.
constexpr std::size_t kMaxLockFileBytes = 1024;
constexpr std::size_t kMaxComputerName = 255;

// The whole text has to be the number. For "12x" from_chars stops at the x, short of the text's
// end, and a value too big for Number comes back as an error.
template <typename Number> bool ParseNumber(std::string_view text, Number& number) {
    if (text.empty() || text.size() > 20) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

bool IsComputerName(std::string_view name) {
    if (name.empty() || name.size() > kMaxComputerName) {
        return false;
    }
    for (const char c : name) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and names
        // with such letters would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

} // namespace

// The start time is compared as well because the system gives the ids of ended processes to new
// ones.
bool operator==(const LockHolder& a, const LockHolder& b) {
    return a.computer == b.computer && a.process.id == b.process.id &&
           a.process.started == b.process.started;
}

LockHolder ThisClient() {
    return {platform::ComputerName(), platform::CurrentProcess()};
}

// The closing line break is part of the form: ParseLockFile takes a text without it for one cut
// short.
std::string LockFileText(const LockHolder& holder) {
    return "computer=" + holder.computer + "\nprocess=" + std::to_string(holder.process.id) +
           "\nstarted=" + std::to_string(holder.process.started) + "\n";
}

std::optional<LockHolder> ParseLockFile(std::string_view text) {
    // Only a whole file names its holder: one cut short (a full disk, a kill while it
    // was written) could name another process.
    if (text.size() > kMaxLockFileBytes || text.empty() || text.back() != '\n') {
        return std::nullopt;
    }
    LockHolder holder;
    bool computer = false;
    bool process = false;
    bool started = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        // The flags let each key count once, in any order. A repeated key, an unknown one or a bad
        // value falls through to the last branch and refuses the whole text.
        if (key == "computer" && !computer && IsComputerName(value)) {
            holder.computer = value;
            computer = true;
        } else if (key == "process" && !process && ParseNumber(value, holder.process.id)) {
            process = true;
        } else if (key == "started" && !started && ParseNumber(value, holder.process.started)) {
            started = true;
        } else {
            return std::nullopt;
        }
    }
    if (!computer || !process || !started) {
        return std::nullopt;
    }
    return holder;
}

// A file that is missing, too big, unreadable or malformed gives the same empty result, so a
// caller can't conclude from it that there is no lock file.
std::optional<LockHolder> LockFileHolder(const std::string& lockPath) {
    try {
        if (!platform::FileExists(lockPath)) {
            return std::nullopt;
        }
        platform::File file(lockPath, platform::FileAccess::read, platform::FileShare::denyNone,
                            platform::FileCreation::openExisting);
        if (file.Length() > kMaxLockFileBytes) {
            return std::nullopt;
        }
        std::string text(static_cast<std::size_t>(file.Length()), '\0');
        // Cut to what was really read, since the file may have shrunk after its length was taken;
        // leftover null characters would spoil the parse.
        text.resize(file.Read(text.data(), text.size()));
        return ParseLockFile(text);
    } catch (const CFileException&) {
        return std::nullopt;
    }
}

// LifeOf is given the process without its computer, so the computer name is compared first: an id
// from another machine could match an unrelated process here, or none. Any answer other than gone
// leaves the lock with its holder.
std::optional<LockHolder> AbandonedLockHolder(const std::string& lockPath) {
    const std::optional<LockHolder> holder = LockFileHolder(lockPath);
    if (!holder || !platform::EqualNoCase(holder->computer, platform::ComputerName()) ||
        platform::LifeOf(holder->process) != platform::ProcessLife::gone) {
        return std::nullopt;
    }
    return holder;
}

} // namespace mapfile
