#pragma once
// Public header of libZ41907_QX55210.so for the host program (the plant ERP).
//
// Loading. The host creates its QApplication first, then loads the library (dlopen, or links
// it). The library exports the functions below and the classes and functions the published headers
// in Z41907_QX55210/ mark Z41907_QX55210_EXPORT (the inspection forms, their queries and report
// components, the exceptions of the exports), and nothing else. Loading runs the library's ordered start-up:
// registrations, then the library-wide objects (search dialogs, error form, data module), then the short date
// format "dd/mm/yyyy" in the process format settings. A program that loads the library before it has a
// QApplication gets the library-wide objects on its first export call instead. The loaded
// library also carries the plant database scripts as Qt resources under ":/plant/db".
//
// Threads. Every export runs on the thread that calls it, which must be the host's Qt GUI
// thread; the library's windows and device events then run on that thread's event loop.
//
// Calling convention. All exports are extern "C" functions with the names below (the names are
// case-sensitive) and the one x86-64 calling convention; none returns a value. The argument
// positions of the original register convention are kept: arguments the library ignores are
// still passed. Ordinals have no meaning to the ELF loader; the library keeps them in its
// export table (43 DBSync, 44 LibExit, 4 Ex_F_Recepcao_Produto, and one per print export below).
//
// Errors. C++ exceptions raised by a call cross the export unchanged (platform::Exception and
// its subclasses, "Z41907_QX55210/platform/base/Exceptions.h", and platform::EDatabaseError,
// "Z41907_QX55210/platform/data/DatabaseError.h"); the host catches them by those types. Exceptions raised
// later inside the library's windows go to the library's error form once DBSync has run.

class QSqlDatabase;

extern "C" {

// Attaches the host's session. `HostDatabase` points at the host's open QSqlDatabase; the library
// copies it, so every query of the library runs on the host's connection, in the host's session
// and transaction, and the library never closes it. Before the call the host writes its
// connection parameters into vorka.vorka_session, one row per parameter: name "*BDE*" followed by
// the parameter name ("*BDE*LANGUAGE", "*BDE*DEFAULT COMPANY", "*BDE*SERVER NAME",
// "*BDE*USER NAME", "*BDE*PASSWORD"...), n_value the order, c_value the value. The library reads
// those rows into its parameter list and deletes them (without committing: the delete stays in
// the host's transaction). LANGUAGE: 1 Portuguese (default), 2 Spanish, 3 English.
// DEFAULT COMPANY: the company set on the connections the library opens itself (default 1).
// May be called again; each call repeats every step, and a call without new rows leaves the
// parameter list empty and the language at 1. The first and third arguments are ignored.
void DBSync(void* Ignored1, QSqlDatabase* HostDatabase, void* Ignored3);

// Frees the six library-wide objects in their creation order (the error form stops being the
// application's exception handler first). What the units registered at load (SOAP bindings, bank
// classes, column maps) stays until the library is unloaded. A later export call creates the
// objects again. A host may unload the library or end without calling it.
// On a SQLite connection the library installs SQL functions of its own (the plant's package
// procedures and functions); the host closes such a connection before it unloads the library.
void LibExit();

// The receiving screen (ordinal 4): opens a new receiving list of the session's company, owned by
// the library's application window. Modal (true): when the server's clock and the station's
// differ by more than 3 hours it warns "Data/hora do servidor é muito diferente do computador
// local." and does not open the list; otherwise it shows the list and returns when the operator
// closes it; the list is freed in both cases. Not modal (false): shows the list and returns at
// once; closing it only hides it. The first argument is ignored.
void Ex_F_Recepcao_Produto(void* Ignored, bool Modal);

// The print exports: one per client layout of the sanitary certificate and the transit guide.
// Each takes the address of the host's variable that holds its inspection form
// (TF_CertificadoInspecao*, a class the library declares in
// "Z41907_QX55210/printing/certificates/U_CertificadoInspecao.h" and the host creates and fills;
// its code runs in the library, so that both sides agree on its layout). The host opens
// the report of the form's text-mode report components before the call and closes it after; the
// library prints into them and never assigns the variable. The stand-alone certificate (ordinal
// 42) and the stand-alone transit guide (ordinal 26) take the address of the variable that holds
// the stand-alone form (TF_CertificadoInspecaoAvulsa*,
// "Z41907_QX55210/printing/certificates/U_CertificadoInspecaoAvulsa.h") in the same way. Ordinals as
// commented.
void ex_impressao_certificado_sanitario_avulso_hovacre(void* FormVariable);  // 42
void ex_impressao_certificado_sanitario_moskel(void* FormVariable);          // 41
void ex_impressao_certificado_sanitario_moskelnorte(void* FormVariable);     // 40
void ex_impressao_certificado_sanitario_hovacre(void* FormVariable);         // 39
void ex_impressao_certificado_sanitario_trisell(void* FormVariable);         // 38
void ex_impressao_certificado_sanitario_zentor(void* FormVariable);          // 37
void ex_impressao_certificado_sanitario_zentor_palvine(void* FormVariable);  // 36
void ex_impressao_certificado_sanitario_zentor_cordeval(void* FormVariable); // 35
void ex_ImpressaoCertificadoSanitarioZentorOstrevo(void* FormVariable);      // 34
void ex_impressao_certificado_sanitario_bastem(void* FormVariable);          // 33
void ex_impressao_certificado_sanitario_bastem_quiral(void* FormVariable);   // 32
void ex_impressao_certificado_sanitario_varmond(void* FormVariable);         // 31
void ex_impressao_certificado_sanitario_brennik(void* FormVariable);         // 30
void ex_impressao_certificado_sanitario_galdrix(void* FormVariable);         // 29
void ex_impressao_certificado_sanitario_salvane(void* FormVariable);         // 28
void ex_impressao_certificado_sanitario_pernoz(void* FormVariable);          // 27
void ex_impressao_certificado_sanitario_kastrin(void* FormVariable);         // 7
void ex_impressao_certificado_sanitario_dorvel(void* FormVariable);          // 5
void ex_impressao_guia_transito_ostrevo(void* FormVariable);                 // 11
void ex_impressao_guia_transito_avulso_hovacre(void* FormVariable);          // 26
void ex_impressao_guia_transito_moskel(void* FormVariable);                  // 25
void ex_impressao_guia_transito_moskelnorte(void* FormVariable);             // 24
void ex_impressao_guia_transito_quintar(void* FormVariable);                 // 23
void ex_impressao_guia_transito_ridirodazad(void* FormVariable);             // 22
void ex_ImpressaoGuiaTransitoTrisell(void* FormVariable);                    // 21
void ex_impressao_guia_transito_fenlow(void* FormVariable);                  // 20
void ex_impressao_guia_transito_zentor(void* FormVariable);                  // 19
void ex_impressao_guia_transito_zentor_palvine(void* FormVariable);          // 18
void ex_ImpressaoGuiaTransitoZentorOstrevo(void* FormVariable);              // 17
void ex_impressao_guia_transito_lormek(void* FormVariable);                  // 16
void ex_impressao_guia_transito_bastem(void* FormVariable);                  // 15
void ex_impressao_guia_transito_bastem_quiral(void* FormVariable);           // 14
void ex_ImpressaoGuiaTransitoTruvik(void* FormVariable);                     // 13
void ex_impressao_guia_transito_truvik_ombrela(void* FormVariable);          // 12
void ex_impressao_guia_transito_galdrix(void* FormVariable);                 // 10
void ex_impressao_guia_transito_pernoz(void* FormVariable);                  // 9
void ex_impressao_guia_transito_kastrin(void* FormVariable);                 // 8
void ex_impressao_guia_transito_dorvel(void* FormVariable);                  // 6

} // extern "C"

// Types of the exports, for hosts that look them up with dlsym.
using DBSyncProc = void (*)(void* Ignored1, QSqlDatabase* HostDatabase, void* Ignored3);
using LibExitProc = void (*)();
using Ex_F_Recepcao_ProdutoProc = void (*)(void* Ignored, bool Modal);
using PrintExportProc = void (*)(void* FormVariable);
