#pragma once

#include "boletos/blBancoClasse.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace plant::boletos {

using FabricaBanco = std::unique_ptr<TblBancoClasse> (*)();

// The bank classes by class name ("TblBanco" + 3-digit code). Filled at load time from the table
// compiled into the library, read-only afterwards.
class RegistroBancos {
public:
    // Registers a class once; a second registration of the same name does nothing.
    void Registrar(const QString& nomeClasse, FabricaBanco fabrica);
    // The factory of the class, or null when no such class is registered.
    FabricaBanco Procurar(const QString& nomeClasse) const;
    // The class names in registration order.
    const QStringList& Nomes() const { return nomes_; }

private:
    QHash<QString, FabricaBanco> fabricas_;
    QStringList nomes_;
};

// The registry the dispatch uses.
const RegistroBancos& registroBancos();

// Registers every bank class of the library, in the order of the table. Run by the library's
// start-up; later calls do nothing.
void registerBankClasses();

// Puts another registry in place for the lifetime of the object (tests), then restores the
// previous one.
class ScopedRegistroBancos {
public:
    explicit ScopedRegistroBancos(const RegistroBancos& registro);
    ~ScopedRegistroBancos();
    ScopedRegistroBancos(const ScopedRegistroBancos&) = delete;
    ScopedRegistroBancos& operator=(const ScopedRegistroBancos&) = delete;

private:
    const RegistroBancos* anterior_;
};

// The messages of one caller of the dispatch; %1 is the 3-digit bank part.
struct MensagensDespacho {
    const char* semClasse;
    const char* semOperacao;
};

namespace despacho {
extern const MensagensDespacho Nome;
extern const MensagensDespacho DigitoNossoNumero;
extern const MensagensDespacho CodigoBarra;
extern const MensagensDespacho GerarRemessa;
extern const MensagensDespacho LerRetorno;
} // namespace despacho

// The bank part of a code: 3 digits, zero-padded on the left.
QString ParteBanco(const QString& codigo);

// Finds the class "TblBanco" + ParteBanco, creates an instance and checks that it publishes the
// operation. Raises the caller's messages, naming NomeNaMensagem (the bank part when empty).
std::unique_ptr<TblBancoClasse> InstanciarBanco(const QString& parteBanco, OperacaoBanco operacao,
                                                const MensagensDespacho& mensagens,
                                                const QString& nomeNaMensagem = QString());
// The same lookup without messages: null when the class or the operation is missing.
std::unique_ptr<TblBancoClasse> InstanciarBancoSeExistir(const QString& parteBanco, OperacaoBanco operacao);

// The slip's bank formatting: the title's bank rewrites the five boxes; without a class or
// without the operation the values stand as they came.
void FormatarBoletoDoBanco(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                           QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);

} // namespace plant::boletos
