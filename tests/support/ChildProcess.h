// ChildProcess.h - running a piece of a test in a process of its own: to kill it at
// any moment, to give it a full disk, or to let several of them work at once. The
// child's whole answer is its exit code.
#pragma once

#include <cerrno>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

class ChildProcess {
public:
    // Starts `body` in a forked copy of this process; it ends with the exit code
    // `body` returns.
    explicit ChildProcess(const std::function<int()>& body) : m_pid(fork()) {
        if (m_pid < 0) {
            throw std::runtime_error("cannot fork");
        }
        if (m_pid == 0) {
            _exit(body());
        }
    }
    ~ChildProcess() {
        if (m_pid > 0 && !m_ended) {
            Kill();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Kills it with SIGKILL, as a crash or a power cut would, and waits for it.
    void Kill() {
        kill(m_pid, SIGKILL);
        Wait();
    }
    pid_t Pid() const { return m_pid; }
    // Its exit code; -1 when a signal ended it.
    int Wait() {
        if (!m_ended) {
            int status = 0;
            while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
            m_ended = true;
            m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return m_exitCode;
    }

private:
    pid_t m_pid;
    bool m_ended = false;
    int m_exitCode = -1;
};

// Runs `body` in a child whose files cannot grow beyond `limit` bytes, as on a disk
// that is full at that point: a write past it fails (EFBIG) instead of ending the
// process. Returns the child's exit code.
inline int RunWithFileSizeLimit(rlim_t limit, const std::function<int()>& body) {
    ChildProcess child([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
            return 125;
        }
        return body();
    });
    return child.Wait();
}
