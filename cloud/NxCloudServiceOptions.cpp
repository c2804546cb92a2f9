#include "NxCloudServiceOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {
const QString kDatabaseFile = QStringLiteral("cloud.sqlite");

// A count option: absent keeps the seed's own list.
bool parseCount(const QCommandLineParser& parser, const QString& name, int* count, QString* error)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    *count = parser.value(name).toInt(&ok);
    if (ok && *count >= 0 && *count <= 1000000)
        return true;
    *error = QStringLiteral("invalid count for --%1: %2").arg(name, parser.value(name));
    return false;
}

// "--auto-confirm-after N": N polls stay unconfirmed, then the code confirms.
bool parseAutoConfirm(const QCommandLineParser& parser, int* polls, QString* error)
{
    if (!parser.isSet(QStringLiteral("auto-confirm-after")))
        return true;
    bool ok = false;
    *polls = parser.value(QStringLiteral("auto-confirm-after")).toInt(&ok);
    if (ok && *polls >= 0)
        return true;
    *error = QStringLiteral("invalid poll count: ") + parser.value(QStringLiteral("auto-confirm-after"));
    return false;
}

void addOptions(QCommandLineParser& parser)
{
    const QString cloudDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cloud"));
    parser.setApplicationDescription(QStringLiteral("Local cloud service of the classroom media centre."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("host"), QStringLiteral("Address to listen on (0.0.0.0: every network of this computer)."), QStringLiteral("address"), QStringLiteral("127.0.0.1")});
    parser.addOption({QStringLiteral("tls-cert"), QStringLiteral("Serve HTTPS with this certificate (PEM, with its chain)."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("tls-key"), QStringLiteral("The certificate's private key (PEM)."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port; 0 picks a free one."), QStringLiteral("port"), QStringLiteral("8090")});
    parser.addOption({QStringLiteral("data"), QStringLiteral("Keep the data in the SQLite file cloud.sqlite of this directory (without --data or --database: in memory, filled from the seed)."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("database"), QStringLiteral("Keep the data in PostgreSQL: postgresql://user:password@host:port/dbname."), QStringLiteral("url")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed JSON file that fills an empty database."), QStringLiteral("file"), QDir(cloudDir).filePath(QStringLiteral("demo-seed.json"))});
    parser.addOption({QStringLiteral("import"), QStringLiteral("Replace the whole catalogue with this JSON file (all or nothing), then end."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("export"), QStringLiteral("Write the whole catalogue to this JSON file, then end."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("pictures"), QStringLiteral("Directory of pictures served under /pictures/ and read by the seed."), QStringLiteral("dir"), QDir(cloudDir).filePath(QStringLiteral("pictures"))});
    parser.addOption({QStringLiteral("media"), QStringLiteral("Directory of clips served under /media/."), QStringLiteral("dir"), QDir(cloudDir).filePath(QStringLiteral("media"))});
    parser.addOption({QStringLiteral("auto-confirm-after"), QStringLiteral("Confirm a QR sign-in code by itself after this many polls (off by default)."), QStringLiteral("polls")});
    parser.addOption({QStringLiteral("channels"), QStringLiteral("Offer this many generated own channels, each with its pictures, instead of the seed's."), QStringLiteral("count")});
    parser.addOption({QStringLiteral("stations"), QStringLiteral("Offer this many generated TV stations instead of the seed's."), QStringLiteral("count")});
    parser.addOption({QStringLiteral("admin-password-file"), QStringLiteral("At the first start, the password of the account admin is this file's first line instead of a drawn one."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("reset-admin-password"), QStringLiteral("Give the account admin a new password (drawn and printed, or the --admin-password-file's), end its sessions, then end.")});
    parser.addOption({QStringLiteral("log-requests"), QStringLiteral("Print every request as it arrives: milliseconds, method, path.")});
}
}

bool NxCloudServiceOptions::parse(const QCoreApplication& app, QString* error)
{
    QCommandLineParser parser;
    addOptions(parser);
    parser.process(app);
    bool portOk = false;
    const uint number = parser.value(QStringLiteral("port")).toUInt(&portOk);
    if (!portOk || number > 65535) {
        *error = QStringLiteral("invalid port: ") + parser.value(QStringLiteral("port"));
        return false;
    }
    port = static_cast<quint16>(number);
    host = parser.value(QStringLiteral("host"));
    seed = parser.value(QStringLiteral("seed"));
    seedGiven = parser.isSet(QStringLiteral("seed"));
    pictures = parser.value(QStringLiteral("pictures"));
    media = parser.value(QStringLiteral("media"));
    dataDir = parser.value(QStringLiteral("data"));
    databaseUrl = parser.value(QStringLiteral("database"));
    importFile = parser.value(QStringLiteral("import"));
    exportFile = parser.value(QStringLiteral("export"));
    adminPasswordFile = parser.value(QStringLiteral("admin-password-file"));
    resetAdminPassword = parser.isSet(QStringLiteral("reset-admin-password"));
    logRequests = parser.isSet(QStringLiteral("log-requests"));
    tlsCertificate = parser.value(QStringLiteral("tls-cert"));
    tlsKey = parser.value(QStringLiteral("tls-key"));
    if (tlsCertificate.isEmpty() != tlsKey.isEmpty()) {
        *error = QStringLiteral("--tls-cert and --tls-key go together");
        return false;
    }    if (!dataDir.isEmpty() && !databaseUrl.isEmpty()) {
        *error = QStringLiteral("--data and --database exclude each other");
        return false;
    }
    return parseAutoConfirm(parser, &autoConfirmAfter, error)
        && parseCount(parser, QStringLiteral("channels"), &channels, error)
        && parseCount(parser, QStringLiteral("stations"), &stations, error);
}

NxCloudDatabaseAddress NxCloudServiceOptions::databaseAddress(QString* error) const
{
    if (!databaseUrl.isEmpty())
        return NxCloudDatabaseAddress::fromUrl(databaseUrl, error);
    if (dataDir.isEmpty())
        return NxCloudDatabaseAddress::memory();
    if (!QDir().mkpath(dataDir))
        *error = QStringLiteral("cannot make the data directory ") + dataDir;
    return NxCloudDatabaseAddress::sqliteFile(QDir(dataDir).filePath(kDatabaseFile));
}

bool NxCloudServiceOptions::fillsFromSeed() const
{
    return seedGiven || (dataDir.isEmpty() && databaseUrl.isEmpty());
}

bool NxCloudServiceOptions::movesDataOnly() const
{
    return !importFile.isEmpty() || !exportFile.isEmpty() || resetAdminPassword;
}
