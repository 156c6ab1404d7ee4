// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/ScreenPage.h"

#include <QLabel>
#include <QLineEdit>

#include "app/document/EditorDocument.h"
#include "app/binder/PageBinder.h"
#include "app/widgets/NumSpinBox.h"
#include "core/components/ComponentMessages.h"

namespace pv570 {
namespace {

// The rows in the table's order.
enum { kDescription, kUp, kDown };

}  // namespace

// The rows are made over `form_` itself, which stays empty until `Fill` emplaces a form, so the
// binder works on whatever form `form_` holds when it shows.
ScreenPage::ScreenPage(EditorDocument& document, QWidget* parent) : QGroupBox(parent), document_(document) {
  setTitle(tr("画面属性"));
  setAccessibleName(tr("画面属性"));
  title_ = new QLabel(this);
  using F = ScreenForm;
  const FormRows<F> r(form_);
  // The first group is the title label alone. The second holds the three rows in the order
  // kDescription, kUp, kDown, and the control accessors below index by that order.
  binder_ = new PageBinder(this, {{
                                     {QString(), {}, title_},
                                     {QString(),
                                      {
                                          {r.Text(tr("画面描述:"), &F::description, &F::SetDescription)},
                                          {r.Number(tr("按向上键至画面:"), &F::upScreen, &F::SetUpScreen)},
                                          {r.Number(tr("按向下键至画面:"), &F::downScreen, &F::SetDownScreen)},
                                      }},
                                 }});
  connect(binder_, &PageBinder::edited, this, &ScreenPage::Edited);
  connect(binder_, &PageBinder::refused, this, &ScreenPage::refused);
}

// The row index picks the control, and each cast matches the row built at that index: a text row,
// then two number rows.
QLineEdit* ScreenPage::descriptionEdit() const { return static_cast<QLineEdit*>(binder_->control(kDescription)); }
NumSpinBox* ScreenPage::upBox() const { return static_cast<NumSpinBox*>(binder_->control(kUp)); }
NumSpinBox* ScreenPage::downBox() const { return static_cast<NumSpinBox*>(binder_->control(kDown)); }

void ScreenPage::Fill() {
  const CMainView* screen = document_.project().CurrentScreen();
  // With no current screen, the page is disabled and keeps its last form.
  setEnabled(screen != nullptr);
  if (!screen) return;
  // The page's own step: the form holds what the screen now holds.
  if (committing_ && form_ && form_->screen() == screen->id) return;
  title_->setText(QString::fromStdString(msg::ScreenTitle(screen->number)));
  form_.emplace(*screen);
  binder_->Show(document_.project().profile().code);
}

void ScreenPage::Edited(int field) {
  if (!form_) return;
  committing_ = true;
  // The `committing_` flag brackets this apply, so a `Fill` that the document's change signal
  // triggers keeps the form.
  const Status applied =
      document_.ApplyTyping(ChangeScreenFields{form_->screen(), form_->fields()}, tr("画面属性"), field + 1);
  committing_ = false;
  // Refused: the screen kept its fields, and so does the page.
  if (!applied) {
    // Dropping the form makes `Fill` rebuild it from the unchanged screen, so the refused value
    // leaves the page too.
    form_.reset();
    Fill();
    return;
  }
  // Accepted: `Fill` skipped the refill during the apply, so the binder shows again from the form
  // it kept.
  binder_->Show(document_.project().profile().code);
}

}  // namespace pv570
