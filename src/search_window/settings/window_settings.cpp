/*
 * Moves the window's settings between a WindowSettings value and an INI file. Loading starts from
 * the defaults and replaces a field only when its stored value has the expected form, so one bad
 * value leaves the others usable. All saving goes through one helper, which clears away a
 * malformed file, opens it for writing and lets the caller set its own keys. Keys the caller does
 * not set stay in the file, which is what allows partial saves.
 */
#include "search_window/settings/window_settings.h"

#include "search_window/settings/query_history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <limits>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

// The largest size accepted from the file; sizes_from rejects the whole list if one entry exceeds
// it.
constexpr int MOST_PIXELS = 100'000;

// A list of sizes as "400, 300"; a list with anything but sizes in pixels
// is no list.
QStringList sizes_text(const QList<int>& sizes) {
    QStringList text;
    for (const int size : sizes) {
        text.append(QString::number(size));
    }
    return text;
}

QList<int> sizes_from(const QVariant& stored) {
    QList<int> sizes;
    for (const QString& text : stored.toStringList()) {
        bool is_number = false;
        // The flag tells a stored "0", which is a valid size, from text that is no number, as
        // toInt gives 0 for both.
        const int size = text.trimmed().toInt(&is_number);
        if (!is_number || size < 0 || size > MOST_PIXELS) {
            return {};
        }
        sizes.append(size);
    }
    return sizes;
}

// The stored text of a key, or empty for anything but a text.
QString text_from(const QVariant& stored) {
    // An unquoted comma in an INI value makes QSettings return a list, which therefore counts as
    // no text here.
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

// A settings object that can be written: a damaged file is put aside, as
// QSettings leaves a file it could not read untouched.
void write(const QString& path, const auto& write_values) {
    {
        // The format error shows only once the file has been read, so this first object exists
        // just to ask for the status.
        const QSettings existing(path, QSettings::IniFormat);
        if (existing.status() == QSettings::FormatError) {
            QFile::remove(path);
        }
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    write_values(settings);
    // Writes the values out now; the resulting status is not looked at, so a failed write goes
    // unreported.
    settings.sync();
}

} // namespace

SettingsStore::SettingsStore()
    : SettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) %
                    u"/tavrilo-id/tavrilo-id.conf") {}

SettingsStore::SettingsStore(QString path)
    : file(std::move(path)) {}

WindowSettings SettingsStore::load() const {
    WindowSettings loaded;
    const QSettings stored(file, QSettings::IniFormat);
    if (stored.status() != QSettings::NoError) {
        return loaded;
    }
    // Checked by type, because a hand-edited value arrives as a string and not as the byte array
    // that was saved.
    if (const QVariant geometry = stored.value(u"window/geometry"_s);
        geometry.typeId() == QMetaType::QByteArray) {
        loaded.geometry = geometry.toByteArray();
    }
    loaded.divider = sizes_from(stored.value(u"window/divider"_s));
    loaded.column_widths = sizes_from(stored.value(u"results/column_widths"_s));
    loaded.field = text_from(stored.value(u"search/field"_s));
    loaded.mode = text_from(stored.value(u"search/mode"_s));
    const QString marks = text_from(stored.value(u"search/ignore_marks"_s));
    // Any other text, including "True" or "1", keeps the default of true.
    if (marks == u"false" || marks == u"true") {
        loaded.ignore_marks = marks == u"true";
    }
    bool is_number = false;
    const int percent = text_from(stored.value(u"view/text_scale"_s)).toInt(&is_number);
    // Without this check a missing value would be read as 0 and clamped to the smallest scale,
    // 70%, instead of staying at 100%.
    if (is_number) {
        loaded.text_scale = TextScale::from_percent(percent);
    }
    // Passing through QueryHistory trims the entries and applies its limit, even if the file was
    // edited by hand.
    loaded.queries = QueryHistory(stored.value(u"history/queries"_s).toStringList()).entries();
    loaded.line_conditions = text_from(stored.value(u"lines/conditions"_s));
    loaded.line_heights = sizes_from(stored.value(u"lines/heights"_s));
    return loaded;
}

void SettingsStore::save(const WindowSettings& settings) const {
    write(file, [&](QSettings& stored) {
        stored.setValue(u"window/geometry"_s, settings.geometry);
        stored.setValue(u"window/divider"_s, sizes_text(settings.divider));
        stored.setValue(u"results/column_widths"_s, sizes_text(settings.column_widths));
        stored.setValue(u"search/field"_s, settings.field);
        stored.setValue(u"search/mode"_s, settings.mode);
        // Stored as text because load accepts this key only as a string; the same holds for the
        // scale below.
        stored.setValue(u"search/ignore_marks"_s, settings.ignore_marks ? u"true"_s : u"false"_s);
        stored.setValue(u"view/text_scale"_s, QString::number(settings.text_scale.percent()));
        stored.setValue(u"history/queries"_s, settings.queries);
    });
}

void SettingsStore::save_queries(const QStringList& queries) const {
    write(file, [&](QSettings& stored) { stored.setValue(u"history/queries"_s, queries); });
}

void SettingsStore::save_line_heights(const QString& conditions, const QList<int>& heights) const {
    write(file, [&](QSettings& stored) {
        stored.setValue(u"lines/conditions"_s, conditions);
        stored.setValue(u"lines/heights"_s, sizes_text(heights));
    });
}

} // namespace tavrilo
