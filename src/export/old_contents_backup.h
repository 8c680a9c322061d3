#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// Where the old contents of a file go before it is written over:
// $XDG_STATE_HOME/tavrilo-id/backups, or ~/.local/state/tavrilo-id/backups.
// State, not cache: a copy there may be the only one left of a user's file.
[[nodiscard]] std::filesystem::path backup_folder();

// The durable copy of a file's contents taken before the file is written
// over in place. Each copy is a file of the file's own name with a unique
// ending ("hasil.csv.Xy12Ab"), beside a note ("hasil.csv.Xy12Ab.target")
// that holds the absolute path of the file it was taken from; both are
// synced before the first byte of the file changes. An export that ends,
// well or badly with the old contents put back, removes both; one that was
// killed leaves them, to be reported by leftover_backups().
class OldContentsBackup final {
public:
    // Writes and syncs the copy of `contents` taken from `file` (an absolute
    // path). Gives nullopt, with `error` set to the errno, when it cannot.
    [[nodiscard]] static std::optional<OldContentsBackup>
    store(const std::filesystem::path& file, std::string_view contents, int& error);

    // Removes the copy and its note; for when the file's new (or restored)
    // contents are synced.
    void remove() const;

    [[nodiscard]] const std::filesystem::path& copy() const { return copy_; }

private:
    explicit OldContentsBackup(std::filesystem::path copy)
        : copy_(std::move(copy)) {}

    std::filesystem::path copy_;
};

// A copy left by an export that did not end.
struct LeftoverBackup {
    std::filesystem::path file; // the file it was taken from
    std::filesystem::path copy;

    friend bool operator==(const LeftoverBackup&, const LeftoverBackup&) = default;
};

// Who tells the user of a leftover copy: each of them does so once.
enum class BackupReader { window_start, export_to_file };

// The leftover copies that `reader` has not reported yet, oldest name first,
// of every file or only of `file`; each given is marked as reported by
// `reader`. A folder that does not exist or cannot be read gives none.
[[nodiscard]] std::vector<LeftoverBackup>
take_unreported_backups(BackupReader reader, const std::filesystem::path* file = nullptr);

// "Isi lama /home/u/hasil.csv tersimpan di /home/u/.local/state/....": what
// the user is told of a leftover copy.
[[nodiscard]] std::string leftover_text(const LeftoverBackup& leftover);

} // namespace tavrilo
