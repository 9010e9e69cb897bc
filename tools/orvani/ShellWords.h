// ShellWords.h - the words of a line of an orvani script, quoted as a shell quotes.
//
// Blanks and tabs part words. 'single quotes' keep everything up to the next single
// quote as it stands; "double quotes" keep everything up to the next double quote,
// where a backslash keeps the $, `, " or \ after it and stands for itself before any
// other character; outside quotes a backslash keeps the character after it. A # at
// the start of a word begins a comment that runs to the end of the line. Nothing is
// expanded: $$REF stays $$REF. Quotes next to other characters join them into one
// word ('a b'c is "a bc"); "" is an empty word.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A line whose quote is not closed, or that ends in a lone backslash.
class ShellWordsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::string> SplitShellWords(const std::string& line);

// The word quoted so that a shell, and SplitShellWords, read it back as it is: as it
// stands when it holds only characters no shell treats specially, else in single
// quotes (a single quote in it as '\'').
std::string QuoteShellWord(const std::string& word);
