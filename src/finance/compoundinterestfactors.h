#pragma once
// The eight factors of a compound-interest table for the rate i per period and n periods:
// single payment F/P and P/F, uniform series F/A, A/F, P/A and A/P, arithmetic gradient A/G and
// P/G. Factor compounding type 1 reads i as a continuous rate per period (the discrete forms with
// the effective rate e^i - 1); any other type is discrete compounding. Nothing is validated: at
// i = 0 the series and gradient factors are divisions by zero and come back as IEEE gives them.
#include <cstdint>

namespace MCompoundInterestFactors {

double CITSingleFP(double i, std::int32_t n, std::int32_t type);
double CITSinglePF(double i, std::int32_t n, std::int32_t type);
double CITUniformFA(double i, std::int32_t n, std::int32_t type);
double CITUniformAF(double i, std::int32_t n, std::int32_t type);
double CITUniformPA(double i, std::int32_t n, std::int32_t type);
double CITUniformAP(double i, std::int32_t n, std::int32_t type);
double CITAGradientAG(double i, std::int32_t n, std::int32_t type);
double CITAGradientPG(double i, std::int32_t n, std::int32_t type);

}  // namespace MCompoundInterestFactors
