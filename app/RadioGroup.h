#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

// A titled group of radio buttons with one index, whose Click runs whenever the
// chosen item changes, whether the user or the program chose it.
class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& nom, const QString& titre, const QStringList& items, QWidget* parent);

    [[nodiscard]] int ItemIndex() const { return m_boutons.checkedId(); }
    void DefinirItemIndex(int index);
    [[nodiscard]] QRadioButton* Item(int index) const;

  signals:
    void Click();

  private:
    QButtonGroup m_boutons;
};
