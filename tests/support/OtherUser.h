// OtherUser.h - acting as another, unprivileged user for a while, to try what a second
// user of a shared folder meets. Only a process running as root can switch; the
// switch changes the effective ids only, so the test returns to root afterwards.
#pragma once

#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

class OtherUser {
public:
    // The user "nobody", if this process may become it.
    OtherUser() {
        const passwd* user = getpwnam("nobody");
        if (geteuid() != 0 || user == nullptr || user->pw_uid == 0) {
            return;
        }
        m_uid = user->pw_uid;
        m_gid = user->pw_gid;
        m_available = true;
    }
    ~OtherUser() { Leave(); }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    bool Available() const { return m_available; }
    uid_t Uid() const { return m_uid; }

    // Becomes the other user, with only its own group; false when that failed.
    bool Enter() {
        if (!m_available || m_entered) {
            return m_entered;
        }
        m_groups.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
        if (getgroups(static_cast<int>(m_groups.size()), m_groups.data()) < 0 ||
            setgroups(1, &m_gid) != 0) {
            return false;
        }
        m_entered = setegid(m_gid) == 0 && seteuid(m_uid) == 0;
        if (!m_entered) {
            Restore();
        }
        return m_entered;
    }
    // Back to root.
    void Leave() {
        if (m_entered) {
            m_entered = seteuid(0) != 0;
            Restore();
        }
    }

private:
    void Restore() {
        if (setegid(0) != 0 || setgroups(m_groups.size(), m_groups.data()) != 0) {
            std::abort(); // a test that cannot become root again must not go on
        }
    }

    bool m_available = false;
    bool m_entered = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    std::vector<gid_t> m_groups;
};
