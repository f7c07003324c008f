/*
 * Defines bank 246 as a plain BancoAbc: the constructor fixes the code, one override fixes the
 * name and the base decides the rest.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco246 : public BancoAbc {
public:
    TblBanco246() : BancoAbc(QStringLiteral("246")) {}
    QString GetNomeBanco() const override { return QStringLiteral("ABC do Brasil"); }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco246() {
    return std::make_unique<TblBanco246>();
}

} // namespace plant::boletos
