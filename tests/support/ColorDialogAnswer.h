#pragma once
// Answers the next system colour dialog as a user does: with the colour and a click on OK,
// or, with an invalid colour, a click on Cancel. `answered` is set once it was shown.
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

inline void AnswerColorDialog(const QColor& colour, bool& answered)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, colour, &answered]
                     {
                         for (QWidget* top : QApplication::topLevelWidgets())
                             if (auto* dialog = qobject_cast<QColorDialog*>(top); dialog && dialog->isVisible())
                             {
                                 timer->stop();
                                 timer->deleteLater();
                                 answered = true;
                                 auto* buttons = dialog->findChild<QDialogButtonBox*>();
                                 if (colour.isValid())
                                     dialog->setCurrentColor(colour);
                                 QAbstractButton* button = buttons->button(colour.isValid() ? QDialogButtonBox::Ok
                                                                                            : QDialogButtonBox::Cancel);
                                 QTest::mouseClick(button, Qt::LeftButton);
                                 return;
                             }
                     });
    timer->start();
}
