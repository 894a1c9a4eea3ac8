#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The shared progress window of long operations on the results list. There is
// one for the whole run, created on first use with the main window as owner.
class TForm5 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm5(QWidget* proprietaire);
    // Destroyed with its owner: the next use creates it again.
    ~TForm5() override;

    // Creates the window the first time, then shows it with the text of the
    // message and the bar at 0, painted before the work starts.
    static TForm5& Commencer(QWidget* proprietaire, int numeroMessage);
    void DefinirMaximum(int maximum);
    void Avancer();
    [[nodiscard]] int Position() const { return m_position; }
    void Terminer();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

  private:
    int m_position = 0;
};

// Empty until the first use.
extern TForm5* Form5;
