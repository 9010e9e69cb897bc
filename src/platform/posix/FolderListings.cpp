// FolderListings.cpp - cached folder listings for case-blind look-ups (POSIX).
#include "platform/posix/FolderListings.h"

#include "platform/AsciiText.h"
#include "platform/HostFiles.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>

namespace platform::posix {
namespace {

// What says that a folder is unchanged.
struct FolderStamp {
    // Device and inode tell the folder itself, so another folder put under the same path does not
    // match the old stamp.
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    // The change time also moves when someone sets the modification time back by hand.
    timespec changed{};

    bool operator==(const FolderStamp& other) const {
        return device == other.device && inode == other.inode &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<FolderStamp> StampOf(const std::string& hostFolder) {
    struct stat info {};
    if (stat(hostFolder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderStamp{info.st_dev, info.st_ino, info.st_mtim, info.st_ctim};
}

std::string LowerName(std::string name) {
    for (char& c : name)
        c = AsciiLower(c);
    return name;
}

// One folder as it was read at the stamp. The host may hold names that differ only in case, so
// "readme" can lead to both "README" and "Readme".
struct Listing {
    FolderStamp stamp;
    std::map<std::string, std::set<std::string>> spellings; // by the name in lower case
};

// More folders than a command works in: past it, all are read again as needed.
constexpr std::size_t kMostListings = 256;

// Guards g_listings and whatever points into it. It is not recursive, so CurrentListing relies on
// its caller's lock and must not take it again.
std::mutex g_listingsLock;
std::map<std::string, Listing> g_listings; // by host folder

// "/a/b" gives "/a", "/a" gives "/", and a bare name gives ".".
std::string FolderPart(const std::string& hostPath) {
    const std::size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : hostPath.substr(0, slash);
}

std::string NamePart(const std::string& hostPath) {
    const std::size_t slash = hostPath.rfind('/');
    return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

} // namespace

} // namespace platform::posix

namespace platform {

namespace {

// The folder's listing as it is now, read again when the folder changed since; none
// when the folder cannot be had. Called with the listings' lock held.
const posix::Listing* CurrentListing(const std::string& hostFolder) {
    using namespace posix;
    const std::optional<FolderStamp> stamp = StampOf(hostFolder);
    if (!stamp)
        return nullptr;
    auto known = g_listings.find(hostFolder);
    if (known == g_listings.end() || !(known->second.stamp == *stamp)) {
        // The stamp is taken before the folder is read: a change while it is read
        // moves the stamp, and the next look-up reads the folder again.
        Listing listing{*stamp, {}};
        // The key is made from a copy of the name before insert moves the name itself into the
        // set.
        for (std::string& entry : ListHostFolder(hostFolder))
            listing.spellings[LowerName(entry)].insert(std::move(entry));
        // Clearing invalidates the iterator found above, which is why it is set anew from the
        // insertion.
        if (g_listings.size() >= kMostListings)
            g_listings.clear();
        known = g_listings.insert_or_assign(hostFolder, std::move(listing)).first;
    }
    return &known->second;
}

} // namespace

std::optional<std::string> FindHostEntryNoCase(const std::string& hostFolder,
                                               const std::string& name) {
    std::lock_guard guard(posix::g_listingsLock);
    const posix::Listing* listing = CurrentListing(hostFolder);
    if (!listing)
        return std::nullopt;
    const auto found = listing->spellings.find(posix::LowerName(name));
    // A set can be empty, since FolderChange erases spellings but leaves their key; that counts as
    // not found.
    if (found == listing->spellings.end() || found->second.empty())
        return std::nullopt;
    // The set is ordered by bytes, so the choice among several spellings is stable: "README" comes
    // before "readme".
    return *found->second.begin();
}

std::vector<std::string> ListHostFolderStartingWith(const std::string& hostFolder,
                                                    std::string_view prefix) {
    std::vector<std::string> names;
    std::lock_guard guard(posix::g_listingsLock);
    const posix::Listing* listing = CurrentListing(hostFolder);
    if (!listing)
        return names;
    const std::string lower = posix::LowerName(std::string(prefix));
    // Keys sharing a prefix lie side by side in the map: with "ab" and the keys "aa", "ab1",
    // "abc", "b", the loop starts at "ab1" and stops at "b". An empty prefix takes them all.
    for (auto it = listing->spellings.lower_bound(lower);
         it != listing->spellings.end() && it->first.compare(0, lower.size(), lower) == 0; ++it)
        names.insert(names.end(), it->second.begin(), it->second.end());
    return names;
}

} // namespace platform

namespace platform::posix {

// Watches only folders that already have a listing; others are read in full when first looked up.
// A move within one folder names it twice but watches it once.
FolderChange::FolderChange(std::vector<std::string> paths) : m_paths(std::move(paths)) {
    std::lock_guard guard(g_listingsLock);
    for (const std::string& path : m_paths) {
        const std::string folder = FolderPart(path);
        const auto known = g_listings.find(folder);
        const bool seen = std::any_of(m_folders.begin(), m_folders.end(),
                                      [&](const Watched& w) { return w.folder == folder; });
        if (known == g_listings.end() || seen)
            continue;
        const std::optional<FolderStamp> stamp = StampOf(folder);
        // Records whether the listing still matched the disk before the operation; one already out
        // of date cannot be mended by updating the named entries.
        m_folders.push_back({folder, stamp && known->second.stamp == *stamp});
    }
}

FolderChange::~FolderChange() {
    if (m_folders.empty())
        return;
    std::lock_guard guard(g_listingsLock);
    for (const Watched& watched : m_folders) {
        const auto known = g_listings.find(watched.folder);
        // The listing may have been dropped while the lock was free between constructor and
        // destructor.
        if (known == g_listings.end())
            continue;
        const std::optional<FolderStamp> stamp = StampOf(watched.folder);
        if (!watched.current || !stamp) {
            g_listings.erase(known);
            continue;
        }
        for (const std::string& path : m_paths) {
            if (FolderPart(path) != watched.folder)
                continue;
            const std::string name = NamePart(path);
            std::set<std::string>& spellings = known->second.spellings[LowerName(name)];
            // The disk is asked whether the entry exists, so a failed operation leaves the listing
            // right too.
            if (HostEntryExists(path))
                spellings.insert(name);
            else
                spellings.erase(name);
        }
        // Taking the new stamp lets the next look-up use the mended listing without reading the
        // folder again.
        known->second.stamp = *stamp;
    }
}

void ForgetFolderListings(const std::string& hostFolder) {
    std::lock_guard guard(g_listingsLock);
    // The closing slash keeps "/a/bc" from counting as below "/a/b".
    const std::string below = hostFolder + "/";
    for (auto it = g_listings.begin(); it != g_listings.end();) {
        const bool inside = it->first == hostFolder || it->first.rfind(below, 0) == 0 ||
                            it->first == FolderPart(hostFolder);
        // erase returns the next iterator, as the erased one may not be advanced.
        it = inside ? g_listings.erase(it) : std::next(it);
    }
}

} // namespace platform::posix
