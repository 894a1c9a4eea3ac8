#pragma once

#include "common/Messages.h"

#include <QString>

// A message of the current interface language as a Qt text.
[[nodiscard]] inline QString Texte(int numero) {
    return QString::fromStdString(Message(numero));
}
