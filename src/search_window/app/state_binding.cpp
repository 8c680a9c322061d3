/*
 * Keeps widgets and state variables in step. Each function sets the widget from the variable
 * first, then registers a notifier for later changes; those for input widgets also connect the
 * change signal in between, which writes the user's input back. The variables are captured by
 * reference, so they must outlive the bindings.
 */
#include "search_window/app/state_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace tavrilo {

// Each widget is only told a value that differs from what it shows, so that
// its own change signal, which writes the same value back, ends the round.

void StateBindings::bind(QProperty<QString>& var, QLineEdit* entry) {
    entry->setText(var.value());
    connect(entry, &QLineEdit::textChanged, this, [&var](const QString& text) { var = text; });
    // The notifier stops reporting once the returned object is destroyed, hence the stored vector.
    notifiers.push_back(var.addNotifier([&var, entry] {
        if (entry->text() != var.value()) {
            entry->setText(var.value());
        }
    }));
}

void StateBindings::bind(QProperty<QString>& var, QComboBox* chooser) {
    // A chooser that is not editable keeps its entry if none has this text, so its entries must be
    // filled in before the bind.
    chooser->setCurrentText(var.value());
    connect(chooser, &QComboBox::currentTextChanged, this,
            [&var](const QString& text) { var = text; });
    notifiers.push_back(var.addNotifier([&var, chooser] {
        if (chooser->currentText() != var.value()) {
            chooser->setCurrentText(var.value());
        }
    }));
}

void StateBindings::bind(QProperty<bool>& var, QCheckBox* check) {
    check->setChecked(var.value());
    connect(check, &QCheckBox::toggled, this, [&var](bool checked) { var = checked; });
    notifiers.push_back(var.addNotifier([&var, check] {
        if (check->isChecked() != var.value()) {
            check->setChecked(var.value());
        }
    }));
}

void StateBindings::bind(QProperty<QString>& var, QLabel* label, QString (*shown)(const QString&)) {
    // The notifier keeps a copy of this lambda after the call returns, so the pointers are
    // captured by value.
    const auto show = [&var, label, shown] {
        label->setText(shown != nullptr ? shown(var.value()) : var.value());
    };
    show();
    notifiers.push_back(var.addNotifier(show));
}

void StateBindings::bind_description(QProperty<QString>& var, QWidget* widget) {
    const auto describe = [&var, widget] {
        widget->setAccessibleDescription(var.value());
    };
    describe();
    notifiers.push_back(var.addNotifier(describe));
}

} // namespace tavrilo
