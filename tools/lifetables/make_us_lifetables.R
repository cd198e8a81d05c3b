#!/usr/bin/env Rscript
# Writes the United States life tables of the bundle, years 2000 to 2010, female and male, into
# resources/LifeTables/ (one file per year and sex, named "NCHS US <year> <F|M>").
#
# Source: the US population rate table survexp.us of the R survival package (Debian's
# r-cran-survival), built by the package's authors from National Center for Health Statistics
# life tables. It holds daily hazards by single year of age (0 to 109), sex and calendar year.
#
# Per age x, with h the daily hazard and m = 365.25 h the yearly force of mortality (taken as
# constant within each year of age):
#   qx = 1 - exp(-m), except qx = 1 at the last age (109), which closes the table
#   lx from a radix of 100000, dx = lx qx
#   Lx = dx / m (person-years under a constant force; for the last age lx / m)
#   Tx = Lx + Lx+1 + ... ; ex = Tx / lx
#
# Run from the repository's root, by hand (the build does not need R):
#   Rscript tools/lifetables/make_us_lifetables.R
suppressPackageStartupMessages(library(survival))

out <- file.path("resources", "LifeTables")
if (!dir.exists(out)) stop("run from the repository's root: resources/LifeTables is missing")

pkg <- packageDescription("survival")
pkgDate <- as.Date(pkg$Date)
versionLine <- sprintf("%d-%d-%d", as.integer(format(pkgDate, "%d")),
                       as.integer(format(pkgDate, "%m")), as.integer(format(pkgDate, "%Y")))

ages <- as.integer(dimnames(survexp.us)$age)
last <- length(ages)
sexes <- c(F = "female", M = "male")

for (year in 2000:2010) {
  for (g in names(sexes)) {
    h <- survexp.us[, sexes[[g]], as.character(year)]
    m <- 365.25 * h
    qx <- 1 - exp(-m)
    qx[last] <- 1
    lx <- numeric(last)
    lx[1] <- 100000
    for (k in 2:last) lx[k] <- lx[k - 1] * (1 - qx[k - 1])
    dx <- lx * qx
    Lx <- dx / m
    Lx[last] <- lx[last] / m[last]
    Tx <- rev(cumsum(rev(Lx)))
    ex <- Tx / lx

    name <- sprintf("NCHS US %d %s", year, g)
    lines <- c(
      sprintf("NCHS: US population rates (survexp.us) of the R survival package %s, built from National Center for Health Statistics life tables", pkg$Version),
      sprintf("United States %d, %s. qx = 1 - exp(-365.25 x daily hazard), closed with qx = 1 at age %d; lx from a radix of 100000; Lx = dx / (365.25 x daily hazard)",
              year, if (g == "F") "females" else "males", ages[last]),
      versionLine,
      paste("Age", "lx", "dx", "qx", "Lx", "Tx", "ex", sep = "\t"),
      sprintf("%d\t%.0f\t%.0f\t%.6f\t%.0f\t%.0f\t%.2f", ages, lx, dx, qx, Lx, Tx, ex))
    con <- file(file.path(out, name), open = "wb")
    writeLines(lines, con, sep = "\n")
    close(con)
    cat(sprintf("%s  e0 = %.2f\n", name, ex[1]))
  }
}
