#include "NxCloudDatabaseAddress.h"

#include <QSqlDatabase>
#include <QUrl>

namespace {
const int kBusyTimeoutMs = 5000;
}

NxCloudDatabaseAddress::NxCloudDatabaseAddress(Kind kind, const QString& name)
    : m_kind(kind)
    , m_name(name)
{
}

NxCloudDatabaseAddress NxCloudDatabaseAddress::memory()
{
    return NxCloudDatabaseAddress(Kind::Memory, QStringLiteral(":memory:"));
}

NxCloudDatabaseAddress NxCloudDatabaseAddress::sqliteFile(const QString& path)
{
    return NxCloudDatabaseAddress(Kind::SqliteFile, path);
}

NxCloudDatabaseAddress NxCloudDatabaseAddress::fromUrl(const QString& url, QString* error)
{
    const QUrl parsed(url, QUrl::StrictMode);
    NxCloudDatabaseAddress address(Kind::Postgres, parsed.path().mid(1));
    const bool schemeOk = parsed.scheme() == QLatin1String("postgresql") || parsed.scheme() == QLatin1String("postgres");
    if (!parsed.isValid() || !schemeOk || parsed.host().isEmpty() || address.m_name.isEmpty()
        || address.m_name.contains(QLatin1Char('/'))) {
        if (error)
            *error = QStringLiteral("expected postgresql://user:password@host:port/dbname, got ") + parsed.toDisplayString(QUrl::RemovePassword);
        return NxCloudDatabaseAddress(Kind::Postgres, QString());
    }
    address.m_host = parsed.host();
    address.m_port = parsed.port(5432);
    address.m_user = parsed.userName(QUrl::FullyDecoded);
    address.m_password = parsed.password(QUrl::FullyDecoded);
    return address;
}

NxCloudDatabaseAddress::Kind NxCloudDatabaseAddress::kind() const
{
    return m_kind;
}

bool NxCloudDatabaseAddress::isPostgres() const
{
    return m_kind == Kind::Postgres;
}

QString NxCloudDatabaseAddress::driverName() const
{
    return isPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
}

void NxCloudDatabaseAddress::configure(QSqlDatabase& db) const
{
    db.setDatabaseName(m_name);
    if (!isPostgres()) {
        // Another process (an export while the service runs) waits for the lock.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        return;
    }
    db.setHostName(m_host);
    db.setPort(m_port);
    db.setUserName(m_user);
    db.setPassword(m_password);
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
}

QString NxCloudDatabaseAddress::describe() const
{
    switch (m_kind) {
    case Kind::Memory:
        return QStringLiteral("an in-memory database");
    case Kind::SqliteFile:
        return QStringLiteral("SQLite file ") + m_name;
    case Kind::Postgres:
        break;
    }
    return QStringLiteral("PostgreSQL database %1 on %2:%3 as %4").arg(m_name, m_host).arg(m_port).arg(m_user);
}
