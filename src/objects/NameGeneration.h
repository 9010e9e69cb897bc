// NameGeneration.h - Varnel object names: file-system names of at most 8 characters
// made from the host object's name or its aspect's description, numbered from a
// per-project counter where the project asks for it.
//
// A worker builds a name in this order: CVRNIMapping::CreateNewName (only when the
// kind's Generate option is on), CreateNameWithoutBlanks, the cut to 8 characters,
// the Varnel call, and - only when a number was generated and the object was made -
// CVRNIMapping::WriteNewNumber.
#pragma once

#include <string>

// Leading blanks dropped; every other blank and each of the characters that a
// Varnel name must not hold (Windows-1252 bytes) replaced by "_". Otherwise the
// name keeps its length and its case.
std::string CreateNameWithoutBlanks(const std::string& name);

// The first 8 - numberLength characters of `base`, followed by `numberText`.
std::string MakeNewName(const std::string& base, int numberLength, const std::string& numberText);

// The longest Varnel object name.
inline constexpr std::size_t kMaxVarnelNameLength = 8;
