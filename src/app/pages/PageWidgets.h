#pragma once
// Captioned controls at fixed places on a page, as the pages lay them out
// (the page area is 512 x 230 pixels). Every control gets its caption as its
// accessible name; a label is the buddy of what it names.

#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace pv570 {

class CBase;
class NumSpinBox;

// A label `labelWidth` wide at (x, y), the box `boxWidth` wide after it.
NumSpinBox* AddNumber(QWidget* parent, const QString& caption, int x, int y, int labelWidth, int boxWidth,
                      QLabel** label = nullptr);
QComboBox* AddCombo(QWidget* parent, const QString& caption, int x, int y, int labelWidth, int boxWidth,
                    QLabel** label = nullptr);
QLineEdit* AddLineEdit(QWidget* parent, const QString& caption, int x, int y, int labelWidth, int boxWidth);
QCheckBox* AddCheck(QWidget* parent, const QString& caption, int x, int y, int width = 80);
// A radio button of `group` with the id it stands for.
QRadioButton* AddRadio(QWidget* parent, QButtonGroup* group, int id, const QString& caption, int x, int y,
                       int width);

}  // namespace pv570
