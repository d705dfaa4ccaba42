// The shared simulation state: one set of module-level variables that carries a simulation from
// the input dialogs through the calculation to every output. Numbers are held as float (single
// precision) on purpose: the results and the stored records depend on it.
#pragma once

#include <cstdint>
#include <string>

namespace DeclCalcs {

// Compartment index of every per-compartment array; slot 0 holds no compartment.
enum Compartment : int { Air = 1, Water = 2, Soil = 3, Sediment = 4, SusPart = 5, Fish = 6, Aerosol = 7 };
constexpr int kCompartments = 7;
using CompArray = float[8];

// Sign characters and version texts (set by InitVariables).
extern std::string DegSign;     // degree sign
extern std::string CubeSign;    // superscript three
extern std::string MicroSign;   // micro sign, diagram fugacity
extern std::string MicroSign2;  // micro sign, unit micrograms per gram
extern std::string CircledC;    // circled C, only inside MakerLine
extern std::string VersionText;
extern std::string MakerLine;
extern std::string ReleaseText;

// Identification.
extern std::string SimID;
extern std::string SimComments;
extern std::string ChemName;
extern std::string EnvName;

// Chemical inputs.
extern float ChemType;
extern float MolMass;
extern float DataTemp;
extern float WatSol;
extern float VP;
extern float MP;
extern float LogKow;
extern float Kaw;
extern float Ksoil_wat;
extern float Ksed_wat;
extern float Kpart_wat;
extern float BCF_Fish;
extern float Kaer_wat;
extern float Kwat_air;
extern float Ksoil_air;
extern float Ksed_air;
extern float Kpart_air;
extern float KFish_air;
extern float Kaer_air;

// Derived chemical properties.
extern float TempK;
extern float SolMol;
extern float HLC;
extern float Kow;
extern float Koc;
extern float Kfw;
extern float MPK;
extern float FugRatio;
extern float VPsub;
extern float KsoilD;
extern float KsedD;
extern float KpartD;
extern float KfishD;

// Environment.
extern CompArray Vol;
extern CompArray Den;
extern CompArray OC;
extern float Lipid;

// Emission.
extern float EmisKg;
extern float EmisMol;

// Results.
extern CompArray Z;
extern CompArray VZ;
extern float VZTot;
extern float Fug;
extern CompArray ConcMol;
extern CompArray ConcG;
extern CompArray ConcUgG;
extern CompArray AmtMol;
extern CompArray AmtKg;
extern CompArray AmtPct;
extern float AmtMolTot;
extern float AmtKgTot;
extern float AmtPctTot;

// Diagram values.
extern CompArray DiagConc;
extern float FugMicro;

// Flags and workflow state.
extern bool SaveForm;
extern bool RestoreForm;
extern std::string HelpTopic;
extern std::string DBMode;
extern std::string DBKind;
extern std::string NewDBName;
extern std::string NewEnvDBName;
extern bool ErrFound;
extern bool NewChem;
extern bool NewEnv;
extern bool SameAsDB;
extern int16_t SimFileNo;

// Database paths.
extern std::string ChemDBPath;
extern std::string EnvDBPath;

// The folder the program runs from; set once by the start-up before InitVariables.
extern std::string ProgramFolder;

// Sets the start values; running it again changes nothing.
void InitVariables();

// Puts every variable of this module back to its program-start value (empty, 0, false);
// for tests that need a fresh program state.
void ResetAllForTests();

}  // namespace DeclCalcs
