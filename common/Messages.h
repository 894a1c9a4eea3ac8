#pragma once

#include <string>

// The program's texts, looked up by number in the table of the current
// interface language (French built in).
const std::string& Message(int numero);
