#pragma once

class QTranslator;

// Qt's own dialogs and buttons (file dialogs, Yes and No) speak the
// interface language: `traduction` gets Qt's French table and is installed
// unless the interface is English. False when the table is missing.
bool TraduireQt(QTranslator& traduction, bool anglais);
