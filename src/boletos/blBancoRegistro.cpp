/*
 * Finds the class of a bank by name and creates an instance for one operation. registerBankClasses
 * fills the library's registry from a constant table; lookups then go through the active registry,
 * which ScopedRegistroBancos can swap for a while. InstanciarBanco throws when the class or the
 * operation is missing, whereas InstanciarBancoSeExistir returns null. Registration must run
 * first, because an empty library registry makes every bank look missing.
 */
#include "boletos/blBancoRegistro.h"

#include "boletos/blBancos.h"
#include "boletos/blCobranca.h"
#include "boletos/blCobrancaRotinas.h"
#include "platform/base/Exceptions.h"

#include <array>
#include <mutex>

namespace plant::boletos {

namespace {

struct ClasseBanco {
    const char* codigo;
    FabricaBanco fabrica;
};

// Every bank class of the library, in registration order.
constexpr std::array<ClasseBanco, 27> tabelaBancos = {{
    {"707", &CriarTblBanco707}, {"237", &CriarTblBanco237}, {"001", &CriarTblBanco001},
    {"004", &CriarTblBanco004}, {"275", &CriarTblBanco275}, {"356", &CriarTblBanco356},
    {"033", &CriarTblBanco033}, {"341", &CriarTblBanco341}, {"453", &CriarTblBanco453},
    {"422", &CriarTblBanco422}, {"399", &CriarTblBanco399}, {"479", &CriarTblBanco479},
    {"409", &CriarTblBanco409}, {"347", &CriarTblBanco347}, {"653", &CriarTblBanco653},
    {"745", &CriarTblBanco745}, {"748", &CriarTblBanco748}, {"756", &CriarTblBanco756},
    {"104", &CriarTblBanco104}, {"246", &CriarTblBanco246}, {"212", &CriarTblBanco212},
    {"643", &CriarTblBanco643}, {"224", &CriarTblBanco224}, {"021", &CriarTblBanco021},
    {"604", &CriarTblBanco604}, {"329", &CriarTblBanco329}, {"457", &CriarTblBanco457},
}};

// Created on first use, so it exists whenever registration or a lookup first needs it.
RegistroBancos& registroDaBiblioteca() {
    static RegistroBancos registro;
    return registro;
}

// Returns a reference to the pointer itself so that ScopedRegistroBancos can redirect it. It is
// one pointer for the whole process, so a swap affects every thread.
const RegistroBancos*& registroAtivo() {
    static const RegistroBancos* ativo = &registroDaBiblioteca();
    return ativo;
}

// Registration and lookup both build the key here and so agree on it: "237" becomes "TblBanco237".
QString nomeClasse(const QString& parteBanco) {
    return QStringLiteral("TblBanco") + parteBanco;
}

} // namespace

namespace despacho {
// In each pair %1 receives the bank's name or code in InstanciarBanco.
const MensagensDespacho Nome = {"O banco %1 não está disponível", "O nome do banco %1 não está disponível"};
const MensagensDespacho DigitoNossoNumero = {
    "Os boletos para o banco %1 não estão disponíveis",
    "O cálculo do dígito do nosso número para o banco %1 não está disponível"};
const MensagensDespacho CodigoBarra = {
    "Os boletos para o banco %1 não estão disponíveis",
    "A geração de código de barras para títulos do banco %1 não está disponível"};
const MensagensDespacho GerarRemessa = {
    "Processamento de arquivos remessa / retorno para o banco %1 não está disponível",
    "A geração de arquivo remessa para o banco %1 não está disponível"};
const MensagensDespacho LerRetorno = {
    "Processamento de arquivos remessa / retorno para o banco %1 não está disponível",
    "O processamento de arquivo retorno do banco %1 não está disponível"};
} // namespace despacho

// The first registration of a name wins. Returning early also keeps a repeated name from entering
// nomes_ twice.
void RegistroBancos::Registrar(const QString& nomeClasse, FabricaBanco fabrica) {
    if (fabricas_.contains(nomeClasse))
        return;
    fabricas_.insert(nomeClasse, fabrica);
    nomes_ << nomeClasse;
}

FabricaBanco RegistroBancos::Procurar(const QString& nomeClasse) const {
    return fabricas_.value(nomeClasse, nullptr);
}

const RegistroBancos& registroBancos() {
    return *registroAtivo();
}

// Fills the library's own registry even while another one is active. Later calls do nothing, and
// concurrent first calls wait until the table is registered.
void registerBankClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const auto& classe : tabelaBancos)
            registroDaBiblioteca().Registrar(nomeClasse(QString::fromLatin1(classe.codigo)), classe.fabrica);
    });
}

// The previous pointer is saved before it is replaced. Only the address of registro is kept, so
// the registry must outlive this object, and nested scopes must end in reverse order to restore
// the right one.
ScopedRegistroBancos::ScopedRegistroBancos(const RegistroBancos& registro) : anterior_(registroAtivo()) {
    registroAtivo() = &registro;
}

ScopedRegistroBancos::~ScopedRegistroBancos() {
    registroAtivo() = anterior_;
}

QString ParteBanco(const QString& codigo) {
    return CampoN(codigo, 3);
}

// For callers that treat an unsupported bank as normal: an unknown class and an unpublished
// operation both give null.
std::unique_ptr<TblBancoClasse> InstanciarBancoSeExistir(const QString& parteBanco, OperacaoBanco operacao) {
    const FabricaBanco fabrica = registroBancos().Procurar(nomeClasse(parteBanco));
    if (!fabrica)
        return nullptr;
    auto banco = fabrica();
    // Publica is virtual, so the question can only be put to a created instance; a refused one is
    // destroyed on return.
    if (!banco->Publica(operacao))
        return nullptr;
    return banco;
}

// For callers that cannot go on without the bank. The two failures raise different texts, one for
// a missing class and one for a class that does not publish the operation.
std::unique_ptr<TblBancoClasse> InstanciarBanco(const QString& parteBanco, OperacaoBanco operacao,
                                                const MensagensDespacho& mensagens,
                                                const QString& nomeNaMensagem) {
    // An empty nomeNaMensagem makes the message show the code used for the lookup.
    const QString nome = nomeNaMensagem.isEmpty() ? parteBanco : nomeNaMensagem;
    const FabricaBanco fabrica = registroBancos().Procurar(nomeClasse(parteBanco));
    // The messages hold accented letters as UTF-8 bytes, hence fromUtf8 where the bank codes use
    // fromLatin1.
    if (!fabrica)
        throw platform::Exception(QString::fromUtf8(mensagens.semClasse).arg(nome));
    auto banco = fabrica();
    if (!banco->Publica(operacao))
        throw platform::Exception(QString::fromUtf8(mensagens.semOperacao).arg(nome));
    return banco;
}

// The bank is that of the beneficiary's account. Without a class for it, the five texts stay
// exactly as the caller filled them.
void FormatarBoletoDoBanco(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                           QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) {
    const auto banco = InstanciarBancoSeExistir(
        ParteBanco(ATitulo.Cedente().ContaBancaria().Banco().Codigo()), OperacaoBanco::FormatarBoleto);
    if (banco)
        banco->FormatarBoleto(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento,
                              AUsoBanco);
}

} // namespace plant::boletos
