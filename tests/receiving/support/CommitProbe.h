#pragma once

// A print sink for the registration tests: it writes file ports as the real one does and notes,
// at each write, how many box rows of one receiving another connection sees (that is, how many
// are committed).
#include "devices/LabelPorts.h"
#include "plant/PlantSchema.h"
#include "platform/data/SchemaNames.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <atomic>

namespace registrotest {

class CommitProbe : public plant::PrintSink {
public:
    explicit CommitProbe(int idRecepcao) : idRecepcao_(idRecepcao) {}

    QString folder; // the plant database's folder
    std::atomic<int> visibleAtWrite{-1};

    plant::RawJobResult RawJob(const QString&, const QString&, const QByteArray&) override { return {}; }
    void TextChannel(const QString&) override {}
    void WriteDevice(const QString& path, const QByteArray& bytes) override {
        const QString name =
            QStringLiteral("probe_%1").arg(reinterpret_cast<quintptr>(QThread::currentThread()));
        {
            QSqlDatabase probe = plant::OpenPlantDatabase(folder, name);
            QSqlQuery q(probe);
            q.prepare(platform::MapPlantNames(QStringLiteral(
                "SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = ?")));
            q.addBindValue(idRecepcao_);
            q.exec();
            visibleAtWrite = q.next() ? q.value(0).toInt() : -1;
            q.finish();
            probe.close();
        }
        QSqlDatabase::removeDatabase(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }

private:
    int idRecepcao_;
};

} // namespace registrotest
