#pragma once
// Controls of the component pages, made with their caption, placed at
// fixed pixel positions as the panel's pages always were, each with the
// accessible name a screen reader announces.

#include <QRect>
#include <QString>


class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace pv570 {

class NumSpinBox;

QGroupBox* MakeGroup(QWidget* parent, const QString& title, QRect at);
QLabel* MakeCaption(QWidget* parent, const QString& text, QRect at);
// A number box named `name`; with a caption text, a label at `labelAt`
// (returned in `label`) is its buddy.
NumSpinBox* MakeNumber(QWidget* parent, const QString& name, QRect at, QRect labelAt = {},
                       QLabel** label = nullptr);
QComboBox* MakeChoice(QWidget* parent, const QString& name, QRect at, QRect labelAt = {},
                      QLabel** label = nullptr);
QCheckBox* MakeCheck(QWidget* parent, const QString& text, QRect at);
// A radio button of `group` with the choice number `id`.
QRadioButton* MakeRadio(QButtonGroup* group, QWidget* parent, const QString& text, int id, QRect at);

}  // namespace pv570
