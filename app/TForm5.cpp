#include "app/TForm5.h"

#include "app/Controles.h"
#include "app/Fond.h"
#include "app/Logo.h"
#include "app/Textes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* proprietaire)
    : QDialog(proprietaire, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(Legende("TForm5"));
    setFixedSize(471, 139);
    PeindreFond(this, Qt::white);
    setFont(QFont(QStringLiteral("Verdana"), 9));

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(10, 6, 10, 10);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Logo());
    Label1 = new QLabel(Legende("TForm5.Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFixedWidth(450);
    ProgressBar1->setTextVisible(false);
    disposition->addWidget(Image1, 0, Qt::AlignHCenter);
    disposition->addWidget(Label1);
    disposition->addWidget(ProgressBar1, 0, Qt::AlignHCenter);
}

TForm5::~TForm5() {
    if (Form5 == this)
        Form5 = nullptr;
}

TForm5& TForm5::Commencer(QWidget* proprietaire, int numeroMessage) {
    if (Form5 == nullptr)
        Form5 = new TForm5(proprietaire);
    Form5->Label1->setText(Texte(numeroMessage));
    Form5->m_position = 0;
    Form5->ProgressBar1->setValue(0);
    if (proprietaire != nullptr && proprietaire->isVisible())
        Form5->move(proprietaire->geometry().center() - Form5->rect().center());
    // With no display there is nothing to see, and the offscreen platform
    // would only complain about a window kept on top.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        Form5->show();
        Form5->repaint();
    }
    return *Form5;
}

void TForm5::DefinirMaximum(int maximum) {
    ProgressBar1->setRange(0, std::max(1, maximum));
}

// The bar cannot show a value beyond its maximum, but callers count their items
// with the position, so it is kept apart.
void TForm5::Avancer() {
    ++m_position;
    ProgressBar1->setValue(std::min(m_position, ProgressBar1->maximum()));
}

void TForm5::Terminer() {
    hide();
}
