// ShellWords.cpp - splitting a script line into words, and quoting a word back.
#include "ShellWords.h"

#include <cctype>

// Splits a line in one pass over its characters and, in the other direction, quotes a word so that
// the split returns it unchanged. Plain, quoted and escaped pieces are all appended to the same
// pending word, which is how neighbours join; an unquoted blank or the end of the line closes it.
std::vector<std::string> SplitShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word.empty() so that a "" still counts: a "" b gives three words, the middle
    // one empty.
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else if (c == '#' && !inWord) {
            break;
        } else if (c == '\'') {
            const std::size_t end = line.find('\'', i + 1);
            if (end == std::string::npos) {
                throw ShellWordsError("a single quote is not closed");
            }
            word += line.substr(i + 1, end - i - 1);
            inWord = true;
            // Stops on the closing quote, and the loop's ++i steps past it. For 'a b'c, end is 4,
            // "a b" is taken and c is appended next.
            i = end;
        } else if (c == '"') {
            inWord = true;
            for (++i;; ++i) {
                if (i >= line.size()) {
                    throw ShellWordsError("a double quote is not closed");
                }
                if (line[i] == '"') {
                    break;
                }
                // Skipping the backslash here makes the next character literal, so \" does not end
                // the quote. In "\n" both characters stay.
                if (line[i] == '\\' && i + 1 < line.size() &&
                    std::string("$`\"\\").find(line[i + 1]) != std::string::npos) {
                    ++i;
                }
                word += line[i];
            }
        } else if (c == '\\') {
            if (i + 1 >= line.size()) {
                throw ShellWordsError("the line ends in a lone backslash");
            }
            word += line[++i];
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

std::string QuoteShellWord(const std::string& word) {
    // An empty word must be quoted, or it would vanish when the line is split again.
    const bool plain =
        !word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "abcdefghijklmnopqrstuvwxyz"
                                                "0123456789_-+=:,./@%") == std::string::npos;
    if (plain) {
        return word;
    }
    std::string quoted = "'";
    for (const char c : word) {
        // A single quote cannot stand inside single quotes, so the quoting is closed, an escaped
        // quote added and the quoting reopened: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}
