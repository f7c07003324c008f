#include "core/CorePackageStandIns.h"

#include "platform/data/StandIns.h"

namespace plant {

namespace {

// The on-line accounting check writes its findings into VORKA_FIS.INCONSISTENCIA_CONTABILIZACAO
// on the server; on the embedded database the rows are those already there.
QVariant GravaInconsistencia(platform::StandInContext&, const QVariantList&) {
    return {};
}

QVariant ZeraInconsistencia(platform::StandInContext&, const QVariantList&) {
    return {};
}

// Records the last layout whose use was registered in the session.
QVariant SetarDataUtilizacao(platform::StandInContext& context, const QVariantList& args) {
    context.session().setValue(QStringLiteral("LAYOUT_EXP_UTILIZADO"), args.value(0));
    return {};
}

struct StandIn {
    const char* name;
    platform::StandInFunction function;
};

} // namespace

void RegisterCorePackageStandIns() {
    const StandIn standIns[] = {
        {"VORKA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", GravaInconsistencia},
        {"VORKA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", ZeraInconsistencia},
        {"VORKA_VEN.PKG_LAYOUT_EXP.SETAR_DATA_UTILIZACAO", SetarDataUtilizacao},
    };
    for (const StandIn& standIn : standIns)
        platform::RegisterStandIn(QString::fromLatin1(standIn.name), standIn.function, false);
}

} // namespace plant
