// TemporaryFolder.h - a fresh folder for one test, removed with everything in it when
// the test ends. Every test that needs a place on disk makes it here.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

class TemporaryFolder {
public:
    // A new folder of a random name that only its owner may enter, in the system's
    // temporary folder or in PARENT.
    TemporaryFolder() : TemporaryFolder(std::filesystem::temp_directory_path()) {}
    explicit TemporaryFolder(const std::filesystem::path& parent) {
        std::random_device random;
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            const auto folder = parent / ("eovrn-test-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(folder, error)) {
                std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
                m_path = folder.string();
            }
        }
        if (m_path.empty())
            throw std::runtime_error("cannot create a temporary folder");
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};
