/*
 * Supplies the truck-scale weighings a receiving may name in two ways: an SQL text for the search
 * dialog and a direct read of one weighing by company and id. Both limit the creation date to the
 * same number of days back. The search leaves cancelled weighings out, while the read returns them
 * flagged, so its caller can tell a cancelled weighing from one that was not found.
 */
#include "receiving/detail/PesagemBalancao.h"

#include "core/DataBaseAlias.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"

#include <cmath>

namespace plant {

QString SqlPesquisaPesagemBalancao(double codigoEmpresa) {
    return QStringLiteral(
               "SELECT /*PRG #315*/ P.PLACA \"Placa\", P.UF_PLACA \"UF\", P.ID_PESAGEM \"Pesagem\",\n"
               "       P.DATA_TARA \"Data Pesagem Tara\", P.OBSERVACAO \"Observação\"\n"
               "  FROM VORKA_PEC.PESAGEM P, VORKA_PEC.CATEGORIA_PESAGEM C\n"
               " WHERE C.ID_CATEGORIA_PESAGEM(+) = P.ID_CATEGORIA_PESAGEM\n"
               "   AND P.CODIGO_EMPRESA = %1\n"
               "   AND TRUNC(P.DATA_CRIACAO) BETWEEN TRUNC(SYSDATE) - %2 AND TRUNC(SYSDATE)\n"
               "   AND NVL(P.CANCELADO, 0) = 0\n"
               "/* Clausula WHERE */\n"
               "/* Clausula ORDER BY */\n"
               " ORDER BY P.ID_PESAGEM DESC")
        .arg(platform::FormatFloat(QStringLiteral("0"), codigoEmpresa))
        .arg(kDiasPesagemBalancao);
}

// The day comes from the caller here, while the search text above uses the database's SYSDATE.
PesagemBalancao LocalizaPesagemBalancao(const QVariant& codigoEmpresa, double idPesagem,
                                        platform::TDateTime hoje) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ P.PLACA, NVL(P.CANCELADO, 0) CANCELADO
  FROM VORKA_PEC.PESAGEM P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.ID_PESAGEM = :ID_PESAGEM
   AND TRUNC(P.DATA_CRIACAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL)"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetTypedValue(platform::FieldType::ftFloat, codigoEmpresa);
    q.ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(idPesagem);
    // Truncating drops the time of day, so a hoje of 45000.6 gives the bounds 44997 and 45000:
    // four calendar days, both ends included.
    q.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(std::trunc(hoje) - kDiasPesagemBalancao);
    q.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(std::trunc(hoje));
    q.Open();
    PesagemBalancao pesagem;
    if (q.IsEmpty())
        return pesagem;
    pesagem.encontrada = true;
    // The NVL in the SQL makes a null CANCELADO count as not cancelled.
    pesagem.cancelada = q.FieldByName(QStringLiteral("CANCELADO")).AsInteger() == 1;
    pesagem.placa = q.FieldByName(QStringLiteral("PLACA")).AsString();
    return pesagem;
}

} // namespace plant
