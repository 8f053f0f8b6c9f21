#!/usr/bin/env node
// Writes the sheets of the number games from their tables: node assets/art/numbers/gen/numbers.mjs
import * as mathematicsbox from './mathematicsbox.mjs';
import * as mathsequation from './mathsequation.mjs';
import * as whatcomesnext from './whatcomesnext.mjs';
import * as sortmath from './sortmath.mjs';
import * as missingnumber from './missingnumber.mjs';
import * as nextgrid from './nextgrid.mjs';
import * as mathssum from './mathssum.mjs';

for (const sheet of [mathematicsbox, mathsequation, whatcomesnext, sortmath, missingnumber, nextgrid, mathssum]) console.log('wrote', sheet.build());
