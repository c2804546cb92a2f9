#pragma once

#include <QString>

class QSqlDatabase;

// Where the service keeps its data: a private in-memory database (demos and
// in-process tests), an SQLite file, or a PostgreSQL database.
class NxCloudDatabaseAddress
{
public:
    enum class Kind
    {
        Memory,
        SqliteFile,
        Postgres
    };

    static NxCloudDatabaseAddress memory();
    static NxCloudDatabaseAddress sqliteFile(const QString& path);
    // "postgresql://user:password@host:port/dbname" ("postgres://" too); an
    // address with an empty kind description and error set otherwise.
    static NxCloudDatabaseAddress fromUrl(const QString& url, QString* error);

    Kind kind() const;
    bool isPostgres() const;
    QString driverName() const;
    // Names the database, host, port and credentials of an added connection.
    void configure(QSqlDatabase& db) const;
    // For messages: never shows the password.
    QString describe() const;

private:
    NxCloudDatabaseAddress(Kind kind, const QString& name);

    Kind m_kind;
    QString m_name;  // file path or database name
    QString m_host;
    int m_port = 5432;
    QString m_user;
    QString m_password;
};
