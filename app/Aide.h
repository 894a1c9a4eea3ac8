#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class TForm1;

// "Aide / Astuce": the help pages of the interface language, a folder of
// HTML pages in the program folder named by message 5, opened in the
// desktop's browser at the topic of the view on screen.
class Aide : public QObject {
    Q_OBJECT
  public:
    explicit Aide(TForm1& fenetre);

    // What shows a page and tells whether it could; by default the
    // desktop's browser.
    void DefinirOuverture(std::function<bool(const QUrl&)> ouvrir) { m_ouvrir = std::move(ouvrir); }

    // "1.html" welcome, "2.html" folders and filters, "3.html" results,
    // "0.html" otherwise (the report).
    [[nodiscard]] QString Sujet() const;
    // Message 8, with a short excerpt of the help, when the page is missing
    // or cannot be shown.
    void AideAstuce1Click();

  private:
    TForm1& m_fenetre;
    std::function<bool(const QUrl&)> m_ouvrir;
};
