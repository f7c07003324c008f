/*
 * Supplies the bank with code 212, setting just its code and name and leaving every other rule to
 * the shared base BancoAbc.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco212 : public BancoAbc {
public:
    TblBanco212() : BancoAbc(QStringLiteral("212")) {}
    QString GetNomeBanco() const override { return QStringLiteral(" Banco Original S/A"); }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco212() {
    return std::make_unique<TblBanco212>();
}

} // namespace plant::boletos
