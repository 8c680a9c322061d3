#pragma once

#include "search_window/settings/text_scale.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tavrilo {

// What the window brings back at the next start. Each field holds its
// default until a stored value replaces it; the window checks what the
// fields mean (a chooser key it does not offer, widths for other columns)
// and keeps its own default for anything it cannot use.
struct WindowSettings {
    // QWidget::saveGeometry; empty: the window's own size.
    QByteArray geometry;
    // The heights of the two panes, results first; empty: the default divider.
    QList<int> divider;
    // The widths of the table's columns, left to right; empty: the defaults.
    QList<int> column_widths;
    // The chooser keys of the field and the mode; empty: the defaults.
    QString field;
    QString mode;
    bool ignore_marks = true;
    TextScale text_scale;
    // Newest first.
    QStringList queries;
    // The heights of the lines the window measures as it starts, and what
    // they were measured under (LineHeights' conditions); empty: none.
    QString line_conditions;
    QList<int> line_heights;
};

// The settings file: an INI file in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), "tavrilo-id/tavrilo-id.conf". A file
// that is missing, unreadable or damaged reads as the defaults, value by
// value where only some are damaged; saving replaces a damaged file. Neither
// ever fails: settings that cannot be written are lost, nothing else.
class SettingsStore final {
public:
    // The file in the user's configuration folder as it is when this is made.
    SettingsStore();
    explicit SettingsStore(QString path);

    [[nodiscard]] const QString& path() const { return file; }

    [[nodiscard]] WindowSettings load() const;
    void save(const WindowSettings& settings) const;
    // Only the queries, for a history changed while the window is open.
    void save_queries(const QStringList& queries) const;
    // Only the measured line heights, once they are known; save leaves them.
    void save_line_heights(const QString& conditions, const QList<int>& heights) const;

private:
    QString file;
};

} // namespace tavrilo
