// Stand-ins for the packages of the plant's Oracle database that the library calls, for the
// embedded SQLite plant database. They keep their state in the connection's session.
#include "plant/PlantStandIns.h"

#include "platform/data/StandIns.h"

#include <QRegularExpression>
#include <mutex>

namespace plant {

namespace {

using platform::StandInContext;
using platform::StandInFunction;

QVariant SessionNumber(StandInContext& context, const char* key, const QVariant& fallback) {
    const QVariant value = context.session().value(QString::fromLatin1(key));
    return value.isValid() && !value.isNull() ? value : fallback;
}

QVariant GetEmpresa(StandInContext& context, const QVariantList&) {
    return SessionNumber(context, "EMPRESA", QVariant(qint64(1)));
}

QVariant SetEmpresa(StandInContext& context, const QVariantList& args) {
    context.session().setValue(QStringLiteral("EMPRESA"), args.value(0));
    return {};
}

QVariant SetNlsParameters(StandInContext& context, const QVariantList&) {
    context.session().setValue(QStringLiteral("NLS"), QVariant(qint64(1)));
    return {};
}

// The user text of a database error: the message without its "ORA-nnnnn: " codes.
QVariant MensagemErro(StandInContext&, const QVariantList& args) {
    static const QRegularExpression code(QStringLiteral("ORA-\\d{5}: ?"));
    QString text = args.value(0).toString();
    text.remove(code);
    return text.trimmed();
}

// The user's rights of the session: 1 forbids the action; not set gives null.
template <const char* key>
QVariant Right(StandInContext& context, const QVariantList&) {
    return context.session().value(QString::fromLatin1(key));
}

// Records the port found for a station's scale item, for the next load of its parameters.
QVariant SetarPortaSerialBalanca(StandInContext& context, const QVariantList& args) {
    context.execute(QStringLiteral("UPDATE VORKA_PCP.PARAMETRO_BALANCA_ITEM SET PORTA = ? "
                                   "WHERE ID_PARAMETRO_BALANCA_ITEM = ?"),
                    {args.value(1), args.value(0)});
    return {};
}

// The description of a fleet vehicle or equipment; null for an unknown code.
QVariant DescricaoEquipamento(StandInContext& context, const QVariantList& args) {
    return context.queryValue(
        QStringLiteral("SELECT DESCRICAO FROM VORKA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = ?"),
        {args.value(0)});
}

// The billing date in effect for a company; null when none is set or the company is unknown.
QVariant DataFaturamento(StandInContext& context, const QVariantList& args) {
    return context.queryValue(
        QStringLiteral("SELECT DATA_FATURAMENTO FROM VORKA_FIS.EMPRESA WHERE CODIGO_EMPRESA = ?"),
        {args.value(0)});
}

constexpr char kNoInsert[] = "NO_INSERT";
constexpr char kNoUpdate[] = "NO_UPDATE";
constexpr char kNoDelete[] = "NO_DELETE";

// The on-line accounting check writes its findings into VORKA_FIS.INCONSISTENCIA_CONTABILIZACAO
// on the server; on the embedded database the rows are those already there.
QVariant GravaInconsistencia(StandInContext&, const QVariantList&) {
    return {};
}

QVariant ZeraInconsistencia(StandInContext&, const QVariantList&) {
    return {};
}

// Records the last layout whose use was registered in the session.
QVariant SetarDataUtilizacao(StandInContext& context, const QVariantList& args) {
    context.session().setValue(QStringLiteral("LAYOUT_EXP_UTILIZADO"), args.value(0));
    return {};
}

struct StandIn {
    const char* name;
    StandInFunction function;
};

} // namespace

void RegisterPlantStandIns() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Every package stand-in of the plant database, in one table.
        const StandIn standIns[] = {
            {"VORKA.PKG_VORKA.GET_EMPRESA", GetEmpresa},
            {"VORKA.PKG_VORKA.SET_EMPRESA", SetEmpresa},
            {"VORKA.SET_NLS_PARAMETERS", SetNlsParameters},
            {"VORKA.PKG_ERRO.MENSAGEM_ERRO", MensagemErro},
            {"VORKA.PKG_VORKA.GET_NO_INSERT", Right<kNoInsert>},
            {"VORKA.PKG_VORKA.GET_NO_UPDATE", Right<kNoUpdate>},
            {"VORKA.PKG_VORKA.GET_NO_DELETE", Right<kNoDelete>},
            {"VORKA_PCP.PKG_PARAMETRO_BALANCA_ITEM.SETAR_PORTA_SERIAL_BALANCA", SetarPortaSerialBalanca},
            {"VORKA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", GravaInconsistencia},
            {"VORKA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", ZeraInconsistencia},
            {"VORKA_VEN.PKG_LAYOUT_EXP.SETAR_DATA_UTILIZACAO", SetarDataUtilizacao},
            {"VORKA_FRO.DESCRICAO_EQUIPAMENTO", DescricaoEquipamento},
            {"VORKA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO", DataFaturamento},
        };
        for (const StandIn& standIn : standIns)
            platform::RegisterStandIn(QString::fromLatin1(standIn.name), standIn.function, false);
    });
}

} // namespace plant
