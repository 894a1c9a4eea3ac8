#pragma once

#include <QObject>
#include <functional>

class TForm1;

// The language menu: `Lang0` names the current language, `Lang1` the
// other one, which the user picks to switch. The new language needs a
// fresh start of the program.
class ChoixLangue : public QObject {
    Q_OBJECT
  public:
    explicit ChoixLangue(TForm1& fenetre);

    // What starts the program anew and ends this process at once; by
    // default the executable is started again without its command line.
    void DefinirRedemarrage(std::function<void()> redemarrer) {
        m_redemarrer = std::move(redemarrer);
    }

    // Stores the choice and empties the check words of the old language,
    // then offers to restart now (the settings saved first, the close
    // sequence skipped).
    void Lang1Click();

  private:
    TForm1& m_fenetre;
    std::function<void()> m_redemarrer;
};
