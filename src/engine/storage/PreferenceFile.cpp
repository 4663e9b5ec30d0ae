#include "engine/storage/PreferenceFile.hpp"

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Log.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/storage/DataFiles.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int BusyMilliseconds = 500;

std::function<void()>& stepWatcher = ProcessWide<std::function<void()>>();

void Stepped() {
    if (stepWatcher) stepWatcher();
}

fs::path Beside(fs::path file, std::string_view suffix) {
    return file += suffix;
}

void Rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
    Stepped();
}

void Remove(const fs::path& file) {
    if (fs::remove(file)) Stepped();
}

void Make(const fs::path& file) {
    if (!std::ofstream(file)) throw std::runtime_error("cannot write " + file.filename().string());
    Stepped();
}

bool IsDiskTrouble(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_FULL || (code == SQLITE_IOERR && error.getExtendedErrorCode() != SQLITE_IOERR_SHORT_READ);
}

// Anything that is not the machine's fault is the file's.
bool IsDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return !IsDiskTrouble(error) && code != SQLITE_BUSY && code != SQLITE_CANTOPEN && code != SQLITE_NOMEM;
}

PreferenceValue ValueOf(const SQLite::Column& column) {
    using IntLimits = std::numeric_limits<int>;
    if (column.isInteger()) {
        return static_cast<int>(std::clamp<std::int64_t>(column.getInt64(), IntLimits::min(), IntLimits::max()));
    }
    if (column.isFloat()) return static_cast<float>(column.getDouble());
    // SQLite stores NaN as null.
    if (column.isNull()) return std::numeric_limits<float>::quiet_NaN();
    return column.getString();
}

void CheckIntegrity(SQLite::Database& database) {
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        throw SQLite::Exception("the integrity check failed", SQLITE_CORRUPT);
    }
}

// SQLite reports a file that it may not write just as it does one with a damaged header.
void CheckPermissions(const fs::path& file) {
    for (const fs::path& part : {file, Beside(file, "-wal"), Beside(file, "-shm")}) {
        if (fs::exists(part) && access(part.c_str(), R_OK | W_OK) != 0) {
            throw FatalError("no permission to write " + part.filename().string());
        }
    }
}

void CreateTable(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)");
}

void Insert(SQLite::Statement& insert, const std::string& key, const PreferenceValue& value) {
    insert.bind(1, key);
    std::visit([&](const auto& each) { insert.bind(2, each); }, value);
    insert.exec();
    insert.reset();
}

void WriteCopy(const fs::path& file, const PreferenceMap& values) {
    SQLite::Database copy(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    copy.exec("PRAGMA synchronous=FULL");
    SQLite::Transaction transaction(copy);
    CreateTable(copy);
    SQLite::Statement insert(copy, "INSERT INTO preferences (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : values) Insert(insert, key, value);
    transaction.commit();
}

// Without shared memory the file can be read even when the disk has no room for the log's index.
std::unique_ptr<SQLite::Database> Connect(const fs::path& file, bool sharedMemory) {
    auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                       BusyMilliseconds);
    // Until the file has proved sound, closing must not fold the log into it.
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!sharedMemory) database->exec("PRAGMA locking_mode=EXCLUSIVE");
    CheckIntegrity(*database);
    return database;
}

} // namespace

PreferenceFile::PreferenceFile(const fs::path& folder, PreferenceMap& values)
    : file(fs::absolute(folder / DataFiles::Preferences)),
      backup(file.parent_path() / DataFiles::PreferencesBackup),
      mark(Beside(file, ".damaged")) {
    try {
        CheckPermissions(file);
        // A damaged log is dropped without a word, and a damaged page may lie where no check reaches, so the file that
        // the last run found damaged is not opened at all. The mark also stands while a file is set aside, and this
        // finishes that wherever a kill stopped it. A mark without a good copy is left by a kill between the mark and
        // the copy in `CopyValues` or after the copy took the file's place, or by damage met before there was any
        // copy: either way the file is all there is.
        if (fs::exists(mark)) {
            if (fs::exists(backup)) {
                LogFailure("{} is damaged (found so by the last run) and is set aside", file.string());
                SetAside();
            }
            Remove(mark);
        }
        // A copy that outlived its file, with no mark, belongs to a game that the player has thrown away.
        if (!fs::exists(file) && fs::exists(backup)) Rename(backup, Beside(backup, ".old"));
        // The file, then the good copy in its place, then a new one.
        if (!OpenOrSetAside(values) && !OpenOrSetAside(values)) Open(values);
    } catch (const std::exception& error) {
        throw FatalError(fmt::format("cannot use {}: {}", file.string(), error.what()));
    }
    BackUp();
}

PreferenceFile::~PreferenceFile() = default;

void PreferenceFile::Open(PreferenceMap& values) {
    try {
        database = Connect(file, true);
    } catch (const SQLite::Exception& error) {
        if (!IsDiskTrouble(error)) throw;
        database = Connect(file, false);
    }

    // A file without the table is new, unless a good copy shows that it once had one.
    values.clear();
    if (fs::exists(backup) || database->execAndGet("SELECT count(*) FROM sqlite_master").getInt() > 0) {
        SQLite::Statement rows(*database, "SELECT key, value FROM preferences");
        while (rows.executeStep()) values[rows.getColumn(0).getString()] = ValueOf(rows.getColumn(1));
    }
    try {
        database->exec("PRAGMA synchronous=FULL; PRAGMA journal_mode=WAL; BEGIN IMMEDIATE; COMMIT");
        CreateTable(*database);
    } catch (const SQLite::Exception& error) {
        if (!IsDiskTrouble(error)) throw; // on a full disk the first commit says so
    }
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

bool PreferenceFile::OpenOrSetAside(PreferenceMap& values) {
    try {
        Open(values);
        return true;
    } catch (const SQLite::Exception& error) {
        if (!IsDamage(error)) throw;
        database.reset();
        LogFailure("{} is damaged ({}) and is set aside", file.string(), error.what());
        SetAside();
        return false;
    }
}

// Keeps the file under a new name and puts the good copy, if any, in its place. Only names change, so this needs no
// room on the disk, nor a file system that links. The mark stands from before the first change to after the last, and
// a launch that finds it does this again, picking up where it stopped: the damaged file is under its own name or the
// new one, the good copy under its own or the file's, and a missing file is never taken for a game thrown away.
void PreferenceFile::SetAside() {
    if (!fs::exists(mark)) Make(mark);
    // The first vacant number, which is the one a stopped attempt took: its log goes before the file.
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = file.parent_path() / fmt::format("{}{}.db", DataFiles::SetAsideStem, number);
    }
    // A log left under the file's name would be read into the good copy.
    if (fs::exists(Beside(file, "-wal"))) Rename(Beside(file, "-wal"), Beside(aside, "-wal"));
    Remove(Beside(file, "-shm"));
    if (fs::exists(file)) Rename(file, aside);
    if (fs::exists(backup)) Rename(backup, file);
    Remove(mark);
}

bool PreferenceFile::Commit(const PreferenceChanges& changes) {
    try {
        SQLite::Transaction transaction(*database);
        CreateTable(*database);
        SQLite::Statement remove(*database, "DELETE FROM preferences WHERE key = ?");
        SQLite::Statement insert(*database, "INSERT INTO preferences (key, value) VALUES (?, ?)");
        for (const auto& [key, value] : changes) {
            remove.bind(1, key);
            remove.exec();
            remove.reset();
            if (value) Insert(insert, key, *value);
        }
        transaction.commit();
        return true;
    } catch (const SQLite::Exception& error) {
        // The file is called damaged only where the next launch will find it so.
        if (!IsDamage(error) || IsSound()) throw;
        return false;
    }
}

bool PreferenceFile::BackUp() {
    try {
        if (!database->tableExists("preferences")) return true;
        if (!IsSound()) return false;
        RenewCopy([this](const fs::path& fresh) {
            // A damaged log is dropped without a word, so the file alone must never be behind the good copy.
            database->exec("PRAGMA wal_checkpoint(TRUNCATE)");
            database->backup(fresh.c_str(), SQLite::Database::Save);
        });
    } catch (const std::exception&) {
        // The file holds what was saved; the old copy stays.
    }
    return true;
}

void PreferenceFile::CopyValues(const PreferenceMap& values) {
    // The mark comes first: a good copy newer than the file must never be found without it.
    if (!marked) {
        Make(mark);
        // The damaged log is kept as it was found rather than folded into the file.
        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        marked = true;
    }
    RenewCopy([&values](const fs::path& fresh) { WriteCopy(fresh, values); });
}

bool PreferenceFile::IsSound() {
    try {
        CheckIntegrity(*database);
        return true;
    } catch (const SQLite::Exception& error) {
        if (!IsDamage(error)) throw;
        return false;
    }
}

void PreferenceFile::RenewCopy(const std::function<void(const fs::path&)>& write) {
    const fs::path fresh = Beside(backup, ".new");
    std::error_code ignored;
    fs::remove(fresh, ignored);
    try {
        write(fresh);
        Rename(fresh, backup);
    } catch (...) {
        fs::remove(fresh, ignored);
        throw;
    }
}

void PreferenceFile::WatchSteps(std::function<void()> watcher) {
    stepWatcher = std::move(watcher);
}
