// Exceptions.h - the framework's exception classes: memory, file, resource and user.
//
// They are thrown by value and caught by reference. The run-time class name is
// what the exception report shows, less its first letter.
#pragma once

#include <exception>
#include <string>

class CException : public std::exception {
public:
    // The run-time class name, "CMemoryException" and so on.
    virtual const char* ClassName() const noexcept = 0;
    const char* what() const noexcept override { return ClassName(); }
};

class CMemoryException : public CException {
public:
    const char* ClassName() const noexcept override { return "CMemoryException"; }
};

class CResourceException : public CException {
public:
    const char* ClassName() const noexcept override { return "CResourceException"; }
};

// Thrown after the user was told what went wrong: whoever catches it has nothing more
// to report.
class CUserException : public CException {
public:
    const char* ClassName() const noexcept override { return "CUserException"; }
};

// The cause codes of a file exception.
enum class FileCause : int {
    none = 0,
    generic = 1,
    fileNotFound = 2,
    badPath = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidFile = 6,
    removeCurrentDir = 7,
    directoryFull = 8,
    badSeek = 9,
    hardIO = 10,
    sharingViolation = 11,
    lockViolation = 12,
    diskFull = 13,
    endOfFile = 14,
};

class CFileException : public CException {
public:
    CFileException(FileCause cause, std::string fileName)
        : m_cause(cause), m_strFileName(std::move(fileName)) {}
    const char* ClassName() const noexcept override { return "CFileException"; }
    FileCause Cause() const noexcept { return m_cause; }
    const std::string& FileName() const noexcept { return m_strFileName; }

private:
    FileCause m_cause;
    std::string m_strFileName;
};
